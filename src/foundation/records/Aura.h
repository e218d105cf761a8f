/*
 * Describes auras twice: EffectAddAura is the recipe inside a spell effect, and Aura is one
 * running on an entity. Both carry a type number and a SpellAuraInfo, an Overlay of the four small
 * payload structs. The recipe counts in milliseconds and converts on request, while the running
 * aura holds stamps in seconds that its methods compare with the network clock.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "foundation/records/Overlay.h"
#include "foundation/records/Skill.h"

namespace ebrin {

// The values count up from 0 without gaps, so AuraStun is 17. The records below store them as
// plain numbers, so inserting one in the middle changes the meaning of those after it; add new
// ones at the end. Aura keeps the type in one byte, which limits the values to 255.
enum class eAuraType : std::int32_t {
    AuraPhysicalDoT,
    AuraMagicalDoT,
    AuraHoT,
    AuraIncreaseStrength,
    AuraIncreaseIntellect,
    AuraIncreaseDexterity,
    AuraIncreaseStamina,
    AuraScriptEffect,
    AuraTriggerSpellFromHP,
    AuraTriggerSpellFromDamage,
    AuraModDamagePctDone,
    AuraRoot,
    AuraAllowCastWhileMoving,
    AuraModDamagePctTaken,
    AuraModHealingPctDone,
    AuraModMaxMana,
    AuraModThreatGeneration,
    AuraStun,
    AuraSilence,
    AuraPeriodicTriggerSpell,
    AuraSnare,
    AuraDummy,
    AuraChangeSkin,
    AuraPeriodicDrainMana,
    AuraXPBonus,
    AuraDopBonus,
    AuraGoldBonus,
    AuraModMaxHealth,
    AuraModRunConsume,
    AuraModCriticalDamage,
    AuraModHealingPctGet
};

struct AuraOverTime {
    // In milliseconds; TickInterval() gives seconds, so 1500 becomes 1.5.
    std::int32_t m_TickInterval = 0;
    std::int32_t m_Amount = 0;
    FIELDS(AuraOverTime, m_TickInterval, m_Amount)

    float TickInterval() const { return MillisecondsToSeconds(m_TickInterval); }
};

struct AuraModifier {
    std::int32_t BaseAmount = 0;
    FIELDS(AuraModifier, BaseAmount)
};

// Shares its name with a value of eAuraType. The two do not clash because that enum is scoped.
struct AuraTriggerSpellFromHP {
    std::int32_t TriggerSpellId = 0;
    std::int32_t WhenHPUnder = 0;
    std::int32_t WhenHPOver = 0;
    FIELDS(AuraTriggerSpellFromHP, TriggerSpellId, WhenHPUnder, WhenHPOver)
};

struct TriggerSpellFromDamage {
    std::int32_t TriggerSpellId = 0;
    std::int32_t Probability = 0;
    std::int32_t DamageNeededPct = 0;
    std::int32_t OverTime = 0;
    std::int32_t Period = 0;
    std::int32_t TriggerOnSelf = 0;
    FIELDS(TriggerSpellFromDamage, TriggerSpellId, Probability, DamageNeededPct, OverTime, Period, TriggerOnSelf)
};

using SpellAuraInfo = Overlay<AuraOverTime, AuraModifier, AuraTriggerSpellFromHP, TriggerSpellFromDamage>;

struct EffectAddAura {
    /// An eAuraType.
    std::int32_t m_AuraType = 0;
    // In milliseconds, unlike the stamps of Aura; use Duration() before adding it to a network
    // time.
    std::int32_t m_Duration = 0;
    SpellAuraInfo m_AuraInfo;
    FIELDS(EffectAddAura, m_AuraType, m_Duration, m_AuraInfo)

    float Duration() const { return MillisecondsToSeconds(m_Duration); }
};

/// An effect that lasts on an entity. Its stamps are network times.
struct Aura {
    std::uint16_t m_SpellId = 0;
    std::uint8_t m_EffectIndex = 0;
    /// An eAuraType.
    std::uint8_t m_AuraType = 0;
    SpellAuraInfo m_AuraInfo;
    // The three stamps are points in time, not lengths. They mean something only next to the same
    // network clock.
    float m_DurationBegin = 0;
    float m_DurationEnd = 0;
    float m_NextTick = 0;
    std::uint32_t m_CasterNetID = 0;
    // Makes DurationRemaining return -1 whatever m_DurationEnd holds, so test for it before
    // treating a result as time left.
    bool m_Passive = false;
    std::uint8_t m_Rank = 0;
    FIELDS(Aura, m_SpellId, m_EffectIndex, m_AuraType, m_AuraInfo, m_DurationBegin, m_DurationEnd, m_NextTick,
           m_CasterNetID, m_Passive, m_Rank)

    eAuraType Type() const { return eAuraType{m_AuraType}; }

    /// In seconds; -1 for a passive aura.
    float DurationRemaining() const;
    /// From 1 at its beginning to 0 at its end. Not clamped, and not finite for an aura without a length.
    float DurationRemainingPct() const;
    // In seconds. Stays at 0 once the tick is due, until m_NextTick gets a later stamp.
    float NextTickRemaining() const;
};

}  // namespace ebrin
