#pragma once

#include <string_view>
#include <vector>

#include "foundation/records/Item.h"

namespace ebrin::sandbox {

/// Each number is also the item's visual id.
enum class ItemId : std::uint16_t {
    WoodenSword = 1,
    IronSword,
    EmberSword,
    CrystalSword,
    Orb = 7,
    Bow,
    Helmet,
    Armour,
    Boots = 12,
    Cloak,
    Ring,
    HealthPotion = 20,
    ManaPotion,
    Bread,
    Box = 24,
    Ore = 30,
    Herb,
    Crystal = 33,
    Jelly,
    Letter = 40
};

/// One of each, in no slot.
const std::vector<Item>& AllItems();

Item MakeItem(ItemId id, int amount = 1);
/// By the name of its ItemId. Throws a Refusal when there is none.
ItemId ItemNamed(std::string_view name);
/// Of one, in crystal coins.
std::uint16_t PriceOf(const Item& item);

}  // namespace ebrin::sandbox
