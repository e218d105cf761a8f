/*
 * Shows a small action panel at a bag slot and sends use or delete commands for the item there.
 * ShowItemAction records three things: the slot, the slot's own number and the item's identity.
 * OnUpdate compares the number to notice that the slot now stands for something else, and
 * CanActFor compares the identity just before a command goes out.
 */
#include "hud/items/UIItemAction.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"
#include "hud/layout/OptionalParts.h"
#include "hud/slots/UIBagSlot.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIItemAction);

void UIItemAction::ShowItemAction(const Ref<UIBagSlot>& slot, int index) {
    // A confirmation left open for the previous item must not carry over to this one.
    HideDeleteWindow();
    Object().SetActive(true);
    m_ActualBagSlot = slot;
    m_PinnedIndex = slot->m_InventoryIndex;
    m_CurrentItemIndex = index;
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    const Item item = player->GetItemAtIndex(index);
    m_Shown = ShownItem::Of(item);
    if (slot->m_InventoryType != UIBagSlot::eInventoryType::OtherInventory) {
        const bool isDelivery = slot->m_InventoryType == UIBagSlot::eInventoryType::Delivery;
        m_ButtonDelete->SetActive(item.destroyable() && !item.IsInEquipmentSlot(true));
        m_ButtonUse->SetActive(item.IsEquipment() || item.IsConsumable() || item.IsBox() || isDelivery);
    }
    // Done after the buttons are switched, so that the layout closes the gap a hidden one leaves.
    m_ButtonContent->RebuildLayout();
    PlaceBesideSlot();
}

void UIItemAction::Hide() {
    HideDeleteWindow();
    m_CurrentItemIndex = -1;
    Object().SetActive(false);
}

// The index may have shifted since the panel opened, so the item there must still match in id and
// slot. Delivery slots are refused, and so is the -1 that Hide leaves behind.
bool UIItemAction::CanActFor(const Ref<Player>& player) const {
    return player && m_ActualBagSlot && m_ActualBagSlot->m_InventoryType != UIBagSlot::eInventoryType::Delivery &&
           m_Shown.IsAt(*player, m_CurrentItemIndex);
}

void UIItemAction::UseButton() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer(); CanActFor(player))
        player->CmdUseItem(m_CurrentItemIndex);
    // The panel closes whether or not a command was sent.
    Hide();
}

void UIItemAction::DeleteButton() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (CanActFor(player)) player->CmdDeleteItem(m_CurrentItemIndex);
    Hide();
}

void UIItemAction::ShowDeleteWindow() {
    ShowIfPresent(m_PanelDestroy, true);
}

void UIItemAction::HideDeleteWindow() {
    ShowIfPresent(m_PanelDestroy, false);
}

void UIItemAction::OnUpdate() {
    // A slot pinned as number 4 that is renumbered, say by turning the bag's page, closes the
    // panel. Otherwise the panel is placed again each frame and follows a slot that moves.
    if (!m_ActualBagSlot || m_ActualBagSlot->m_InventoryIndex != m_PinnedIndex) return Hide();
    PlaceBesideSlot();
}

void UIItemAction::PlaceBesideSlot() {
    // The corners run from bottom left by way of the top, so the last is the bottom right.
    const Vec2 bottomRight = UiRect::Of(m_ActualBagSlot->Object()).WorldCorners().back();
    Object().SetPosition(bottomRight);
}

}  // namespace ebrin
