/*
 * Shows one item of the local player's inventory and sends the request to upgrade it. Show keeps
 * the index together with m_Shown, which tells the item apart from others. Each update uses the
 * pair to find the item again if it has moved, and then draws it from the inventory, so a new tier
 * or price appears by itself.
 */
#include "hud/equipment/UIItemInfoVOE.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/equipment/UICurrentAspectViewer.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIItemInfoVOE);

void UIItemInfoVOE::Show(int index) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // An invalid index leaves the current item in place.
    if (!player || !player->m_Inventory.IsIndex(index)) return;

    m_Index = index;
    m_Shown = ShownItem::Of(player->m_Inventory[index]);
    // The viewer wants the equipment slot, not the index in the inventory.
    m_CurrentAspectViewer->SetItemIndex(m_Shown.m_Slot);
}

void UIItemInfoVOE::ShowFirstItem() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    Show(player->m_Inventory.FindIndex(
        [](const Item& item) { return item.IsInEquipmentSlot(true) && item.ClientTemplate(); }));
}

void UIItemInfoVOE::UpgradeItem() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // The inventory may have changed since the last update. Without this test the request could
    // reach another item that now lies at the index.
    if (player && m_Shown.IsAt(*player, m_Index)) player->CmdUpgradeEquipmentItem(m_Index);
}

void UIItemInfoVOE::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    // First look for the same item elsewhere, and only if it is gone fall back to the first worn
    // one.
    if (!m_Shown.IsAt(*player, m_Index)) m_Index = m_Shown.IndexIn(*player);
    if (m_Index < 0) ShowFirstItem();
    ShowItem(player->GetItemAtIndex(m_Index), player->GetCurrency(eCurrency::CrystalCoin));
}

void UIItemInfoVOE::ShowItem(const Item& item, std::int64_t coins) {
    const ItemEquipmentData data = item.EquipmentData();
    m_ItemName->SetText(item.m_Name.Localised());
    m_AttackStat->SetText(std::to_string(data.m_BonusAttack));
    m_DefStat->SetText(std::to_string(data.m_BonusDefense));
    m_CritStat->SetText(std::to_string(data.m_BonusCrit));
    m_TierNb->SetText(std::to_string(data.m_Tier));
    m_PriceUpgrade->SetText(std::to_string(data.m_PriceUpgrade));

    // The index is still negative when there was nothing to fall back on. Then the button is
    // disabled and the mark for the highest rank is off.
    const bool hasItem = m_Index >= 0;
    m_UpdgradeButton->SetInteractable(hasItem && item.CanUpgrade() && coins >= data.m_PriceUpgrade);
    m_MaxRank->SetActive(hasItem && !item.CanUpgrade());
}

}  // namespace ebrin
