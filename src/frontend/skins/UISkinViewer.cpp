/*
 * Previews one skin and offers to wear or buy it. SetSkinID files the skin's body sprites into a
 * top and a bottom layer; OnUpdate then follows the model image, showing the frame of the same
 * name in both layers, and refreshes the buttons and level overlays. EquipOrBuy sends the command
 * at once for an owned skin and opens the confirmation panel for another.
 */
#include "frontend/skins/UISkinViewer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/look/ClientSpriteSkin.h"
#include "hud/layout/UISubAnimation.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// False when the layer has no such frame.
bool ShowLayerFrame(UISubAnimation& layer, UiRect& rect, const std::string& name) {
    const AssetRef<Sprite> sprite = FindSprite(layer.m_SpritesToAnimate, name);
    // Set even when null, so that the layer does not keep a frame of the skin shown before.
    layer.m_Renderer->SetSprite(sprite);
    if (sprite) rect.SetSize(Vec2(sprite->PixelSize()));
    return sprite != nullptr;
}

}  // namespace

REGISTER_COMPONENT(UISkinViewer);

void UISkinViewer::SetSkinID(std::uint16_t id) {
    // A 16-bit id cannot equal kNoSkin, which is -1, so an empty cell goes on to the lookup.
    if (id != m_SkinID) SetSkinID(ClientSpriteSkin::GetClientSpriteSkins(id));
}

void UISkinViewer::SetSkinID(const AssetRef<ClientSpriteSkin>& skin) {
    const std::int32_t id = skin ? skin->m_Id : kNoSkin;
    // The manager sets the skin on every update; without this return the sprites would be filed
    // again each frame.
    if (id == m_SkinID) return;

    m_SkinID = id;
    m_ClientSpriteSkin = skin;
    // Makes the next OnUpdate call ShowFrame even if the model still shows a sprite of the same
    // name.
    m_CacheModelImageName.clear();
    m_TopSubAnimation->m_SpritesToAnimate.clear();
    m_BottomSubAnimation->m_SpritesToAnimate.clear();
    // The lists are already empty here, so the next ShowFrame finds no sprite and shows the
    // waiter.
    if (!skin) return;
    for (const Direction facing : {Direction::Down, Direction::Left, Direction::Right, Direction::Up}) {
        FileSprites(m_BottomSubAnimation->m_SpritesToAnimate, skin->BottomBody(facing), facing);
        FileSprites(m_TopSubAnimation->m_SpritesToAnimate, skin->TopBody(facing), facing);
    }
}

bool UISkinViewer::IsOwnedBy(const Player& player) const {
    return m_ClientSpriteSkin && player.Skins().Contains(m_ClientSpriteSkin->m_Id);
}

void UISkinViewer::EquipOrBuy() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_ClientSpriteSkin) return;
    if (IsOwnedBy(*player)) {
        player->CmdEquipBuySkin(m_ClientSpriteSkin->m_Id);
    } else {
        ShowPanelConfirm();
    }
}

void UISkinViewer::ShowPanelConfirm() {
    m_TextDiamonds->SetText(std::to_string(m_ClientSpriteSkin->m_PriceCoins));
    m_TextGolds->SetText(std::to_string(m_ClientSpriteSkin->m_PriceGold));
    m_PanelConfirm->SetActive(true);
    // The id is copied into the listener, so the player buys the skin whose prices the panel
    // shows, even if this cell has moved on to another skin meanwhile.
    m_ButtonConfirm->m_OnClick.SetListener(this, [this, id = m_ClientSpriteSkin->m_Id] { EquipOrBuyFromPanel(id); });
}

void UISkinViewer::EquipOrBuyFromPanel(std::uint16_t id) {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdEquipBuySkin(id);
    m_PanelConfirm->SetActive(false);
}

void UISkinViewer::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    const AssetRef<Sprite>& model = m_ModelImage->GetSprite();
    if (!player || !model) return;

    // The frame is looked up only when the name changes, while the buttons follow the player on
    // each update.
    if (model->Name() != m_CacheModelImageName) {
        m_CacheModelImageName = model->Name();
        ShowFrame(m_CacheModelImageName);
    }
    ShowButtons(*player);
    ShowLevelCondition(*player);
}

void UISkinViewer::ShowFrame(const std::string& name) {
    const bool hasTop = ShowLayerFrame(*m_TopSubAnimation, *m_TopAnimationRect, name);
    const bool hasBottom = ShowLayerFrame(*m_BottomSubAnimation, *m_BottomAnimationRect, name);
    // Half a body is not shown: if either layer lacks the frame, both are hidden and the waiter
    // takes their place.
    const bool isWhole = hasTop && hasBottom;
    for (const Ref<UISubAnimation>& layer : {m_TopSubAnimation, m_BottomSubAnimation}) {
        layer->m_Renderer->SetColor(Color::White().WithAlpha(isWhole ? 1 : 0));
        layer->Object().SetActive(isWhole);
    }
    m_Waiter->SetActive(!isWhole);
}

void UISkinViewer::ShowButtons(const Player& player) {
    const bool isOwned = IsOwnedBy(player);
    const bool isForSale = m_ClientSpriteSkin && !isOwned;
    const std::int32_t coins = isForSale ? m_ClientSpriteSkin->m_PriceCoins : 0;
    const std::int32_t gold = isForSale ? m_ClientSpriteSkin->m_PriceGold : 0;

    // isOwned is false without a skin, so the short circuit keeps the null skin from being read.
    m_ButtonEquip->SetActive(isOwned && player.m_CurrentSkin != m_ClientSpriteSkin->m_Id);
    // At most one buy button shows: 50 coins and 20 gold give the combined one, 50 and 0 the coins
    // one, and 0 and 0 none.
    m_ButtonBuyCoinsGold->SetActive(coins > 0 && gold > 0);
    m_ButtonBuyCoins->SetActive(coins > 0 && gold <= 0);
    m_ButtonBuyGold->SetActive(coins <= 0 && gold > 0);
    for (const Ref<Text>& price : {m_TextCoinsPrice, m_TextBothCoinsPrice}) price->SetText(std::to_string(coins));
    for (const Ref<Text>& price : {m_TextGoldPrice, m_TextBothGoldPrice}) price->SetText(std::to_string(gold));
}

void UISkinViewer::ShowLevelCondition(const Player& player) {
    const std::int32_t level = m_ClientSpriteSkin ? m_ClientSpriteSkin->m_ConditionLevel : 0;
    for (const Ref<SceneObject>& overlay : {m_PanelOverlayGold, m_PanelOverlayCoins, m_PanelOverlayCoinsGold}) {
        // For a condition of level 10 the overlay covers the button at level 9 and is gone at 10.
        // Without a skin the condition is 0.
        overlay->SetActive(player.m_Level < level);
    }
    for (const Ref<Text>& text : {m_TextConditionGold, m_TextConditionCoins, m_TextConditionCoinsGold}) {
        text->SetText("Lvl " + std::to_string(level));
    }
}

}  // namespace ebrin
