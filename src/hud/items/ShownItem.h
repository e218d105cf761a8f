#pragma once

#include "foundation/records/Item.h"

namespace ebrin {

class Player;

/// Which item a window has on display. Commands name an item by its index, and indices shift as the server adds and
/// removes items: a window asks this before it sends one.
struct ShownItem {
    std::uint16_t m_Id = 0;
    std::int16_t m_Slot = -1;

    static ShownItem Of(const Item& item) { return {item.m_Id, item.m_Slot}; }

    bool IsAt(const Player& player, int index) const;
    /// -1 when it has left its slot.
    int IndexIn(const Player& player) const;
};

}  // namespace ebrin
