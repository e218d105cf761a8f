#pragma once

#include <span>
#include <vector>

#include "foundation/records/Loot.h"

/// The two kinds of group that loot and rewards come in.
namespace ebrin::LootGroups {

/// Those of the first loose group.
inline std::span<const Item> LooseItems(std::span<const ItemsLoot> groups) {
    for (const ItemsLoot& group : groups) {
        if (group.m_GroupID == ItemsLoot::kLooseItems) return group.m_Items;
    }
    return {};
}

inline std::vector<ItemsLoot> Packs(std::span<const ItemsLoot> groups) {
    std::vector<ItemsLoot> packs(groups.begin(), groups.end());
    std::erase_if(packs, [](const ItemsLoot& group) { return group.m_GroupID == ItemsLoot::kLooseItems; });
    return packs;
}

}  // namespace ebrin::LootGroups
