/*
 * Holds two descriptions of a spell with its effects. SpellInfo and SpellEffectInfo are plain
 * records without a field list, while ScriptableSpell and ScriptableSpellEffect list their fields
 * with FIELDS. In both, the spell owns its effects by value in a vector, and each effect also
 * carries the id of its spell and its index. The parameters are an EffectInfo in the first pair
 * and a RawData in the second.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/records/Combat.h"
#include "foundation/records/ItemKinds.h"
#include "world/spells/EffectInfo.h"

// Spells as a server stores them. Templates that both ends share may carry these; the client fills none.

namespace ebrin {

struct SpellEffectInfo {
    std::uint32_t m_Id = 0;
    std::uint32_t m_Rank = 0;
    std::uint32_t m_TargetRange = 0;
    std::uint32_t m_TargetTypes = 0;
    std::uint32_t m_TargetAngle = 0;
    std::uint32_t m_TargetRadius = 0;
    std::uint32_t m_MaxTargetNumber = 0;
    std::uint32_t m_SpellId = 0;
    std::uint32_t m_Index = 0;
    // A bare number here, where ScriptableSpellEffect has the enum; it needs a cast before it can
    // be compared with an eEffectType.
    std::uint32_t m_EffectType = 0;
    EffectInfo m_EffectInfo;

    // Looks at the parameters alone and not at m_EffectType, so check first that the effect
    // applies an aura.
    bool IsPeriodic() const { return IsPeriodicAura(m_EffectInfo); }
};

struct SpellInfo {
    std::uint32_t Id = 0;
    std::string NameSpell;
    std::uint32_t ApplyTime = 0;
    std::uint32_t CastTime = 0;
    std::uint32_t Cooldown = 0;
    std::uint32_t ManaCost = 0;
    std::int8_t WeaponType = 0;
    bool Passive = false;
    bool CastableWhileMoving = false;
    bool CantCastIfAuraAlreadyApply = false;
    bool CantCastIfAuraAlreadyApplyByOwner = false;
    std::string Tooltip;
    std::vector<SpellEffectInfo> Effects;
    float CalculationModifier = 0;
};

struct ScriptableSpellEffect {
    std::uint32_t m_Id = 0;
    std::uint32_t m_Rank = 0;
    std::uint32_t m_SpellId = 0;
    std::uint32_t m_Index = 0;
    std::uint32_t m_TargetRangeMin = 0;
    std::uint32_t m_TargetRangeMax = 0;
    // The braces start it at zero, with no kind of target set.
    eTargetType m_TargetType{};
    std::uint32_t m_TargetAngle = 0;
    std::uint32_t m_TargetRadius = 0;
    std::uint32_t m_MaxTargetNumber = 0;
    // ApplyAura is the zero value, so an effect that was never filled in looks like one that
    // applies an aura.
    eEffectType m_EffectType = eEffectType::ApplyAura;
    RawData m_RawData;
    FIELDS(ScriptableSpellEffect, m_Id, m_Rank, m_SpellId, m_Index, m_TargetRangeMin, m_TargetRangeMax, m_TargetType,
           m_TargetAngle, m_TargetRadius, m_MaxTargetNumber, m_EffectType, m_RawData)

    float TargetRange() const { return static_cast<float>(m_TargetRangeMin); }
    // The target type is a set of flags, and one in common is enough: an effect for allies and
    // enemies has the target Ally and also Enemy.
    bool HasTarget(eTargetType type) const { return HasAny(m_TargetType, type); }
};

struct ScriptableSpell {
    std::uint32_t m_Id = 0;
    std::string m_NameTest;
    std::uint32_t m_ManaCost = 0;
    std::uint32_t m_CastTime = 0;
    std::uint32_t m_ApplyTime = 0;
    std::uint32_t m_Cooldown = 0;
    float m_CalculationModifier = 0;
    std::uint8_t m_Passive = 0;
    // A byte and not a bool. Spell has a field of the same name, which
    // Skills::CanBeCastWhileMoving takes as true only when it is 1.
    std::uint8_t m_CastableWhileMoving = 0;
    eWeaponType m_WeaponType = eWeaponType::None;
    bool m_CantBeApplyIfAuraAlreadyApply = false;
    bool m_CantBeApplyIfAuraAlreadyApplyByOwner = false;
    std::vector<ScriptableSpellEffect> m_SpellEffects;
    FIELDS(ScriptableSpell, m_Id, m_NameTest, m_ManaCost, m_CastTime, m_ApplyTime, m_Cooldown, m_CalculationModifier,
           m_Passive, m_CastableWhileMoving, m_WeaponType, m_CantBeApplyIfAuraAlreadyApply,
           m_CantBeApplyIfAuraAlreadyApplyByOwner, m_SpellEffects)
};

}  // namespace ebrin
