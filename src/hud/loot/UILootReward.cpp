/*
 * Opens the reward panel when TargetShowItemLoot arrives and fills its fixed slots from the front.
 * With 5 slots and 3 items, slots 0 to 2 show and the other two are cleaned and hidden.
 */
#include "hud/loot/UILootReward.h"

#include "engine/scene/Register.h"
#include "hud/slots/UIBagSlot.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UILootReward);

void UILootReward::OnCreate() {
    Listen(&Player::TargetShowItemLoot, this, [this](const NullableArray<Item>& items) { ShowUILootReward(items); });
}

void UILootReward::ShowUILootReward(std::span<const Item> items) {
    m_Panel->SetActive(true);
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        m_Slots[i]->Clean(static_cast<int>(i));
        m_Slots[i]->Object().SetActive(i < items.size());
        if (i < items.size()) m_Slots[i]->SetItem(items[i]);
    }
}

}  // namespace ebrin
