/*
 * Draws one item into a slot and wipes it again. SetItem and Clean are opposites: the first
 * enables the button, the second disables it, and OnUpdate takes an enabled button as the sign
 * that there is an item whose cooldown may need drawing. Many parts are optional, because windows
 * use slots with different parts, so those are checked before use.
 */
#include "hud/slots/UIBagSlot.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/layout/OptionalParts.h"
#include "hud/slots/UIDragAndDropable.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIBagSlot);

void UIBagSlot::SetItem(const Item& item) {
    if (item.m_Amount == 0) {
        // Cleaning with the handle's own index keeps the slot's number.
        if (m_DragAndDropable) Clean(m_DragAndDropable->Index());
        return;
    }

    m_Item = item;
    // Markers are cleared for each new item, so none stays from the one before.
    HideStatMarkers();
    if (m_Border) m_Border->SetSprite(BorderOf(item.m_Quality));
    SetAmount(item.m_Amount);
    ShowIfPresent(m_Binds, !item.tradable());
    m_Button->SetEnabled(true);
    m_Icon->SetEnabled(true);
    m_Icon->SetSprite(item.icon());
    m_Icon->SetColor(Color::White());
    if (m_DragAndDropable) m_DragAndDropable->dragable = true;
}

void UIBagSlot::Clean(int index) {
    m_Button->m_OnClick.DisconnectAll();
    m_Button->SetEnabled(false);
    // The enabled flag alone tells a filled slot from an empty one; this resets the other flag for
    // the next item.
    m_Button->SetInteractable(true);
    if (m_Border) m_Border->SetSprite(m_DefaultBorder);
    if (m_PlaceHolder) m_Icon->SetSprite(m_PlaceHolder);
    // Without a placeholder the icon turns fully transparent, which also hides the old sprite it
    // still carries.
    m_Icon->SetColor(Color::White().WithAlpha(m_PlaceHolder ? 1 : 0));

    if (m_DragAndDropable) {
        m_DragAndDropable->dragable = false;
        if (index < 0) {
            // The handle keeps its old name here, as a negative number is not written to it.
            m_DragAndDropable->dropable = false;
        } else {
            m_DragAndDropable->SetIndex(index);
        }
    }

    for (const auto& part : {m_StackIndicator, m_PriceGob, m_Binds, m_ToyIndicator}) ShowIfPresent(part, false);
    for (const auto& marker : {m_NeedRepairIcon, m_BrokenItemIcon}) {
        if (marker) marker->Object().SetActive(false);
    }
    if (m_PriceText) m_PriceText->SetText("");
    HideCooldown();
    m_InventoryIndex = -1;
    // The other fields of the item stay as they were, so test the amount before reading them.
    m_Item.m_Amount = 0;
}

void UIBagSlot::SetAmount(std::uint8_t amount) {
    ShowIfPresent(m_StackIndicator, amount > 1);
    if (amount > 1) m_StackText->SetText(std::to_string(amount));
}

const AssetRef<Sprite>& UIBagSlot::BorderOf(eQuality quality) const {
    switch (quality) {
        case eQuality::Uncommon: return m_UnCommon;
        case eQuality::Rare: return m_Rare;
        case eQuality::Epic: return m_Epic;
        case eQuality::Legendary: return m_Legendary;
        default: return m_Common;
    }
}

void UIBagSlot::HideStatMarkers() {
    // All three labels must be there, or the type markers are left alone too.
    if (!m_IntellLabel || !m_StenghtLabel || !m_DexterityLabel) return;
    for (const auto& part :
         {m_IntellLabel, m_StenghtLabel, m_DexterityLabel, m_IntellType, m_StenghtType, m_DexterityType}) {
        ShowIfPresent(part, false);
    }
}

void UIBagSlot::OnUpdate() {
    if (!m_Button->IsEnabled() || !m_CooldownMask) return;
    if (m_Item.IsConsumable()) {
        ShowCooldown();
    } else {
        HideCooldown();
    }
}

void UIBagSlot::ShowCooldown() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    // OnUpdate comes here only for consumables, which is what allows the data to be read as
    // ConsumableData.
    const auto spellId = static_cast<std::uint16_t>(m_Item.m_Datas.As<ConsumableData>().m_TriggerSpellID);
    const int skill = player->GetSkillIndexByID(spellId);
    const float elapsed = skill == Entity::kNoSkill ? 0 : player->CooldownPctRemainaingForSpell(skill);
    m_CooldownMask->SetActive(elapsed > 0);
    // The value is the share still to wait: 0.25 fills the indicator to 0.75. A spell the player
    // lacks counts as 0 and hides the mask.
    if (elapsed > 0) m_CooldownIndicator->SetFill(1 - elapsed);
}

void UIBagSlot::HideCooldown() {
    if (!m_CooldownMask) return;
    m_CooldownMask->SetActive(false);
    m_CooldownIndicator->SetFill(1);
}

void UIBagSlot::OnDragged(Image& ghost) {
    ghost.SetSprite(m_Icon->GetSprite());
    m_DragAndDropable->OpenItemBar();
}

}  // namespace ebrin
