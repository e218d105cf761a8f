/*
 * Carries what is given out as loot, with amounts already settled, and the rewards from which
 * amounts can come, with a chance and a range. The loot records keep their kind as a raw byte, and
 * their Of functions make one from the typed enum; the reward records hold the enum itself.
 */
#pragma once

#include <cstdint>

#include "foundation/records/Currency.h"
#include "foundation/records/Item.h"
#include "foundation/records/Progress.h"

namespace ebrin {

struct ItemsLoot {
    /// This group's items are taken one by one; every other group is a pack to choose one item from.
    static constexpr std::int8_t kLooseItems = -1;

    // The default of 0 is a pack; loose items must have kLooseItems set explicitly.
    std::int8_t m_GroupID = 0;
    NullableArray<Item> m_Items;
    FIELDS(ItemsLoot, m_GroupID, m_Items)
};

struct CurrencyLoot {
    /// An eCurrency.
    std::int8_t m_Currency = 0;
    std::uint16_t m_Value = 0;
    FIELDS(CurrencyLoot, m_Currency, m_Value)

    static CurrencyLoot Of(eCurrency currency, std::uint16_t value) {
        // A scoped enum does not convert to an integer by itself, so the cast is required. Reading
        // the kind back needs the reverse cast.
        return {static_cast<std::int8_t>(currency), value};
    }
};

struct ExperienceLoot {
    /// An eExperienceType.
    std::int8_t m_Experience = 0;
    std::uint16_t m_Value = 0;
    FIELDS(ExperienceLoot, m_Experience, m_Value)

    static ExperienceLoot Of(eExperienceType type, std::uint16_t value) {
        // For example, Herbalist is stored as 3.
        return {static_cast<std::int8_t>(type), value};
    }
};

struct CurrencyReward {
    std::uint8_t m_Chance = 0;
    eCurrency m_Currency = eCurrency::CrystalCoin;
    std::uint16_t m_ValueMin = 0;
    std::uint16_t m_ValueMax = 0;
    FIELDS(CurrencyReward, m_Chance, m_Currency, m_ValueMin, m_ValueMax)
};

struct XPReward {
    std::uint8_t m_Chance = 0;
    eExperienceType m_Experience = eExperienceType::Normal;
    std::uint16_t m_ValueMin = 0;
    std::uint16_t m_ValueMax = 0;
    FIELDS(XPReward, m_Chance, m_Experience, m_ValueMin, m_ValueMax)
};

}  // namespace ebrin
