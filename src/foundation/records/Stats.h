#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "foundation/records/ItemKinds.h"

namespace ebrin {

class Player;

struct Caracteristics {
    std::uint32_t m_Attack = 0;
    std::uint32_t m_Defense = 0;
    std::int32_t m_SwapColorId = 0;
    std::int32_t m_SwapColorIndex = 0;
    std::uint32_t m_MaxHealth = 0;
    std::uint32_t m_Crit = 0;
    FIELDS(Caracteristics, m_Attack, m_Defense, m_SwapColorId, m_SwapColorIndex, m_MaxHealth, m_Crit)

    /// On a server: sends them to the player's own client. Defined in the world.
    void UpdateToPlayer(const Player& player) const;

    bool operator==(const Caracteristics& other) const {
        return m_Attack == other.m_Attack && m_Defense == other.m_Defense;
    }
};

struct StuffArmor {
    eEquipmentIndex m_Index = eEquipmentIndex::None;
    float m_BaseValue = 0;
    FIELDS(StuffArmor, m_Index, m_BaseValue)
};

template <class Number>
struct LevelBased {
    Number baseValue = 0;
    Number bonusPerLevel = 0;
    FIELDS(LevelBased, baseValue, bonusPerLevel)

    /// Levels are the server's to apply: here every level has the base value.
    Number Get([[maybe_unused]] int level) const { return baseValue; }
};

using LevelBasedFloat = LevelBased<float>;
using LevelBasedInt = LevelBased<std::int32_t>;
using LevelBasedLong = LevelBased<std::int64_t>;

}  // namespace ebrin
