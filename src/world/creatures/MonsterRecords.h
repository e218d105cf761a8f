/*
 * Plain records for a creature's combat set-up: its class, its temper, its stat multipliers and
 * the spells that are tied to triggers.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "world/spells/ServerSpells.h"

// What a creature's template tells the server about how it fights.

namespace ebrin {

enum class eMonsterClasses : std::int8_t { Dummy, Fighter, Assassin, Trashy_Trash, Tank_Mage, Turret };

enum class eAggresivity : std::uint8_t { Agressive, Neutral, Peon };

// The values count up from 0 for OnAggro to 8 for OnEndEvade, so an entry put in the middle shifts
// the number of each one after it.
enum class SpellTrigger : std::uint8_t {
    OnAggro,
    LifeUnderNPercents,
    EnterCombat,
    StopCombat,
    OutOfReachRange,
    TriggeredSpell,
    OutOfAggro,
    OnEvade,
    OnEndEvade
};

struct StatsMultiplierMonster {
    float m_StrengthMultiplier = 0;
    float m_IntellectMultiplier = 0;
    float m_DexterityMultiplier = 0;
    float m_HealthMultiplier = 0;
    float m_ArmorMultiplier = 0;
    FIELDS(StatsMultiplierMonster, m_StrengthMultiplier, m_IntellectMultiplier, m_DexterityMultiplier,
           m_HealthMultiplier, m_ArmorMultiplier)
};

struct SpellTemplateAndTrigger {
    ScriptableSpell m_SpellTemplate;
    SpellTrigger m_SpellTriger = SpellTrigger::OnAggro;
    float m_Data1 = 0;
    FIELDS(SpellTemplateAndTrigger, m_SpellTemplate, m_SpellTriger, m_Data1)
};

}  // namespace ebrin
