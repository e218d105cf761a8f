/*
 * Holds the shared vocabulary of combat: states, factions, target kinds and the outcome of a hit.
 * Enums with FLAG_OPERATORS use one bit per value and can be combined; the others hold exactly one
 * value.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace ebrin {

// None comes last, so a zeroed state reads as Idle and not as None.
enum class EntityState : std::uint8_t { Idle, Moving, Casting, MovingAndCasting, Dead, Evade, None };

enum class eFaction : std::uint32_t { None = 0, Neutral = 1, Ally = 2, Enemy = 4 };
FLAG_OPERATORS(eFaction);

enum class PlayerFlags : std::uint8_t { None = 0, OpenPVP = 1, InCombat = 2 };
FLAG_OPERATORS(PlayerFlags);

enum class eEliteLevel : std::int8_t { None, Elite_1, Elite_2, Elite_3, Elite_4, Elite_5 };

enum class eSpecType : std::int32_t { None = 0, Sword = 1, Bow = 2, Orb = 4, Heal = 8, Tank = 16 };
FLAG_OPERATORS(eSpecType);

// Has no name for an empty set, unlike the other flag enums here.
enum class eTargetType : std::int32_t { Self = 1, Ally = 2, Enemy = 4, Dest = 8 };
FLAG_OPERATORS(eTargetType);

// One result can carry several bits: Damage with Crit is 1 + 4 = 5. Test single bits instead of
// comparing for equality.
enum class eDamageType : std::int32_t {
    None = 0,
    Damage = 1,
    Heal = 2,
    Crit = 4,
    Miss = 8,
    Insensible = 16,
    Experience = 32,
    DrainMana = 64,
    Combo = 128
};
FLAG_OPERATORS(eDamageType);

struct DamageInfo {
    eDamageType m_DamageType = eDamageType::None;
    std::uint32_t m_SpellId = 0;
    std::int32_t m_Amount = 0;
    std::int32_t m_RealAmount = 0;
    FIELDS(DamageInfo, m_DamageType, m_SpellId, m_Amount, m_RealAmount)
};

enum class eFeedbackType : std::uint8_t {
    None,
    HitPlayer,
    HitMob,
    Attack,
    FlashHeal,
    StrongBow,
    Fireball,
    Cleaver,
    RainOfArrows,
    FireNova,
    CyclonicBurst,
    ArrowBlast,
    StarFire,
    HeavySun,
    LowLife,
    Death
};

}  // namespace ebrin
