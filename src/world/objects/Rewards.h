/*
 * Plain records that tie something that may drop, a template or an item id, to its chance; an item
 * also carries its amounts, bonus, tier, group and quality.
 */
#pragma once

#include <cstdint>

#include "engine/core/Asset.h"
#include "foundation/records/ItemKinds.h"

// How a server's data says what may drop.

namespace ebrin {

// Values count from 0 in this order, so a new tier put in front would renumber the rest.
enum class eTierReward : std::int32_t { Bad, Good, Excellent };

struct ItemDropChance {
    AssetRef<Asset> m_Template;
    float probability = 0;
};

struct ItemReward {
    ItemReward() = default;
    // The parameters do not follow the order of the fields. m_ILevel is not among them and stays 0
    // until it is set.
    ItemReward(std::uint16_t itemId, float chance, std::uint16_t min, std::uint16_t max, std::uint32_t bonus,
               std::int8_t groupId, eTierReward tier, eQuality quality)
        : m_Chance(chance),
          m_ItemID(itemId),
          m_ValueMin(min),
          m_ValueMax(max),
          m_BonusEquipmentReward(bonus),
          m_TierReward(tier),
          m_GroupID(groupId),
          m_ItemQuality(quality) {}

    float m_Chance = 0;
    std::uint16_t m_ItemID = 0;
    std::uint16_t m_ValueMin = 0;
    std::uint16_t m_ValueMax = 0;
    std::uint32_t m_BonusEquipmentReward = 0;
    eTierReward m_TierReward = eTierReward::Bad;
    std::int8_t m_GroupID = 0;
    eQuality m_ItemQuality = eQuality::Poor;
    std::uint16_t m_ILevel = 0;
};

}  // namespace ebrin
