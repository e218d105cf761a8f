/*
 * Recognises an item by its id and slot together, so that an index can be checked or found anew
 * after the inventory has shifted.
 */
#include "hud/items/ShownItem.h"

#include "world/player/Player.h"

namespace ebrin {

bool ShownItem::IsAt(const Player& player, int index) const {
    if (!player.m_Inventory.IsIndex(index)) return false;
    const Item& item = player.m_Inventory[index];
    return item.m_Id == m_Id && item.m_Slot == m_Slot;
}

// Searches by slot, then checks the id: a different item in that slot gives -1.
int ShownItem::IndexIn(const Player& player) const {
    const int index = player.GetItemIndexOnSlot(m_Slot);
    return IsAt(player, index) ? index : -1;
}

}  // namespace ebrin
