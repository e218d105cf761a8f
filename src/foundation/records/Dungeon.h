/*
 * Plain records about dungeons: the rewards on offer, and the figures of the recap at the end of a
 * run. They hold no logic, so whoever fills them keeps the figures consistent with one another.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

namespace ebrin {

enum class eLFGType : std::uint8_t { Dungeon, Battleground };

struct DungeonReward {
    /// 0 for a statistic, anything else for a spell.
    std::uint8_t m_Type = 0;
    // Read it together with m_Type, since the same number can stand for a statistic or for a
    // spell.
    std::uint16_t m_Id = 0;
    FIELDS(DungeonReward, m_Type, m_Id)
};

// Attack, defense and crit each have three separate fields: plain, Bonus and Pct. Nothing here
// adds them up.
struct DungeonItemReward {
    std::uint16_t m_Id = 0;
    NullableString m_Name;
    std::int32_t m_Tier = 0;
    std::int32_t m_Attack = 0;
    std::int32_t m_Defense = 0;
    std::int32_t m_Crit = 0;
    std::int32_t m_AttackBonus = 0;
    std::int32_t m_DefenseBonus = 0;
    std::int32_t m_CritBonus = 0;
    std::int32_t m_AttackPct = 0;
    std::int32_t m_DefensePct = 0;
    std::int32_t m_CritPct = 0;
    std::int32_t m_ItemPrice = 0;
    FIELDS(DungeonItemReward, m_Id, m_Name, m_Tier, m_Attack, m_Defense, m_Crit, m_AttackBonus, m_DefenseBonus,
           m_CritBonus, m_AttackPct, m_DefensePct, m_CritPct, m_ItemPrice)
};

struct ElementPlayerRecap {
    NullableString m_PlayerName;
    // A whole number in one byte, so fractions are lost and the shares of a group need not add up
    // to exactly 100.
    std::uint8_t m_PctDamage = 0;
    FIELDS(ElementPlayerRecap, m_PlayerName, m_PctDamage)
};

// With its defaults, a recap that was never filled looks like a run without kills, deaths or time.
struct DungeonEndRecapPanels {
    bool m_Prenium = false;
    std::int32_t m_Currency = 0;
    std::int32_t m_TotalMobKillByPlayer = 0;
    std::int32_t m_TotalMobKill = 0;
    std::int32_t m_TotaDead = 0;
    std::int32_t m_TotalPct = 0;
    std::int32_t m_TotalTime = 0;
    FIELDS(DungeonEndRecapPanels, m_Prenium, m_Currency, m_TotalMobKillByPlayer, m_TotalMobKill, m_TotaDead, m_TotalPct,
           m_TotalTime)
};

}  // namespace ebrin
