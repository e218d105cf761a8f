#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class ClientSpriteSkin;
class Image;
class Player;
class Text;
class UiRect;
class UISubAnimation;

/// The moving preview of one skin, and the button that buys or wears it.
class UISkinViewer : public Component {
public:
    // clang-format off
    COMPONENT(UISkinViewer, Component,
              m_TopSubAnimation, m_BottomSubAnimation, m_TopAnimationRect, m_BottomAnimationRect, m_Waiter,
              m_ButtonEquip, m_ButtonBuyCoins, m_TextCoinsPrice, m_ButtonBuyGold, m_TextGoldPrice, m_ButtonBuyCoinsGold,
              m_TextBothCoinsPrice, m_TextBothGoldPrice, m_PanelOverlayGold, m_TextConditionGold, m_PanelOverlayCoins,
              m_TextConditionCoins, m_PanelOverlayCoinsGold, m_TextConditionCoinsGold, m_ModelImage, m_PanelConfirm,
              m_TextDiamonds, m_TextGolds, m_ButtonConfirm)
    HANDLERS(EquipOrBuy)
    // clang-format on

    static constexpr std::int32_t kNoSkin = -1;

    void SetSkinID(std::uint16_t id);
    /// Null empties the cell.
    void SetSkinID(const AssetRef<ClientSpriteSkin>& skin);
    std::int32_t SkinID() const { return m_SkinID; }

    /// A skin that the player does not own is confirmed first.
    void EquipOrBuy();

    void OnUpdate() override;

private:
    bool IsOwnedBy(const Player& player) const;
    void ShowPanelConfirm();
    void EquipOrBuyFromPanel(std::uint16_t id);
    void ShowFrame(const std::string& name);
    void ShowButtons(const Player& player);
    void ShowLevelCondition(const Player& player);

    Ref<UISubAnimation> m_TopSubAnimation;
    Ref<UISubAnimation> m_BottomSubAnimation;
    Ref<UiRect> m_TopAnimationRect;
    Ref<UiRect> m_BottomAnimationRect;
    /// Shown while a layer has nothing to show.
    Ref<SceneObject> m_Waiter;
    Ref<SceneObject> m_ButtonEquip;
    Ref<SceneObject> m_ButtonBuyCoins;
    Ref<Text> m_TextCoinsPrice;
    Ref<SceneObject> m_ButtonBuyGold;
    Ref<Text> m_TextGoldPrice;
    Ref<SceneObject> m_ButtonBuyCoinsGold;
    Ref<Text> m_TextBothCoinsPrice;
    Ref<Text> m_TextBothGoldPrice;
    Ref<SceneObject> m_PanelOverlayGold;
    Ref<Text> m_TextConditionGold;
    Ref<SceneObject> m_PanelOverlayCoins;
    Ref<Text> m_TextConditionCoins;
    Ref<SceneObject> m_PanelOverlayCoinsGold;
    Ref<Text> m_TextConditionCoinsGold;
    /// The scene animates it, and the layers show their own frames of the same names.
    Ref<Image> m_ModelImage;
    /// Cells may share it.
    Ref<SceneObject> m_PanelConfirm;
    Ref<Text> m_TextDiamonds;
    Ref<Text> m_TextGolds;
    Ref<Button> m_ButtonConfirm;

    std::string m_CacheModelImageName;
    std::int32_t m_SkinID = kNoSkin;
    AssetRef<ClientSpriteSkin> m_ClientSpriteSkin;
};

}  // namespace ebrin
