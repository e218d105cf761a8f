/*
 * Describes what a spell effect does: an effect type plus a small block of 32-bit parameters.
 * EffectInfo overlays the parameter structs, so the same numbers can be read through any of them,
 * and the effect type, which is stored outside the block, tells which reading has meaning. Spell
 * tables and effects elsewhere hold an EffectInfo or a RawData and pair it with that type.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "foundation/records/Aura.h"
#include "foundation/records/Overlay.h"

namespace ebrin {

enum class TargetSelection : std::uint8_t { Closest, Farthest, Random, Zone, Dest };

// The values follow from the order, ApplyAura being 0 and Hairdresser 26, so Max is 27, the number
// of types. A type put in the middle would shift the ones after it and change the meaning of
// stored numbers; add new ones just before Max. The enum is scoped, which lets Taunt, RegenMana,
// ChangeSkin and LearnTitle also name structs below.
enum class eEffectType : std::uint32_t {
    ApplyAura,
    DirectDamage,
    DirectHeal,
    SummonMonster,
    Projectile,
    Taunt,
    RemoveAura,
    Interrupt,
    Knockback,
    ScriptedEffect,
    Teleport,
    CastSpell,
    SummonAreaTrigger,
    Dummy,
    Open,
    TeleportBase,
    KillTarget,
    CleanTarget,
    RegenMana,
    Interpellation,
    ResetTalentPoint,
    ChangeSkin,
    LearnTitle,
    Charge,
    LearnRecipe,
    SummonMount,
    Hairdresser,
    Max
};

// The fields of this and the other views are all std::int32_t, flags included, so that they line
// up with the slots of RawData: m_PhysicalDamage with m_Data0, m_PercentMaxHealth with m_Data2.
// Reordering them changes which stored number each one reads.
struct EffectDirectDamage {
    std::int32_t m_PhysicalDamage = 0;
    std::int32_t m_MagicalDamage = 0;
    std::int32_t m_PercentMaxHealth = 0;
    FIELDS(EffectDirectDamage, m_PhysicalDamage, m_MagicalDamage, m_PercentMaxHealth)
};

struct EffectDirectHeal {
    std::int32_t m_Heal = 0;
    std::int32_t m_PercentMaxHealth = 0;
    std::int32_t m_AffectedByStats = 0;
    FIELDS(EffectDirectHeal, m_Heal, m_PercentMaxHealth, m_AffectedByStats)
};

struct EffectSummon {
    std::int32_t m_SummonId = 0;
    std::int32_t m_Duration = 0;
    std::int32_t m_Type = 0;
    FIELDS(EffectSummon, m_SummonId, m_Duration, m_Type)
};

struct EffectCastSpell {
    std::int32_t m_SpellID = 0;
    FIELDS(EffectCastSpell, m_SpellID)
};

struct EffectProjectile {
    std::int32_t m_TriggerSpellId = 0;
    std::int32_t m_Speed = 0;
    std::int32_t m_RangeIfNoTarget = 0;
    FIELDS(EffectProjectile, m_TriggerSpellId, m_Speed, m_RangeIfNoTarget)
};

struct EffectRemoveAura {
    std::int32_t m_SpellID = 0;
    std::int32_t m_EffectIndex = 0;
    // A flag kept as a full integer, so that it fills one slot like its neighbours.
    std::int32_t m_OnlySelfCasted = 0;
    FIELDS(EffectRemoveAura, m_SpellID, m_EffectIndex, m_OnlySelfCasted)
};

struct EffectTeleport {
    std::int32_t m_CastAtArrival = 0;
    FIELDS(EffectTeleport, m_CastAtArrival)
};

struct EffectKnockBack {
    std::int32_t m_Distance = 0;
    FIELDS(EffectKnockBack, m_Distance)
};

struct RegenMana {
    std::int32_t m_BaseAmount = 0;
    FIELDS(RegenMana, m_BaseAmount)
};

struct EffectInterpellation {
    std::int32_t m_InterpellationId = 0;
    FIELDS(EffectInterpellation, m_InterpellationId)
};

struct ChangeSkin {
    std::int32_t m_SkinId = 0;
    FIELDS(ChangeSkin, m_SkinId)
};

struct LearnTitle {
    std::int32_t m_TitleId = 0;
    FIELDS(LearnTitle, m_TitleId)
};

struct Taunt {
    std::int32_t m_PctTotalDamage = 0;
    FIELDS(Taunt, m_PctTotalDamage)
};

// The block without an interpretation, eleven slots long. ScriptableSpellEffect stores its
// parameters in this form.
struct RawData {
    std::int32_t m_Data0 = 0;
    std::int32_t m_Data1 = 0;
    std::int32_t m_Data2 = 0;
    std::int32_t m_Data3 = 0;
    std::int32_t m_Data4 = 0;
    std::int32_t m_Data5 = 0;
    std::int32_t m_Data6 = 0;
    std::int32_t m_Data7 = 0;
    std::int32_t m_Data8 = 0;
    std::int32_t m_Data9 = 0;
    std::int32_t m_Data10 = 0;
    FIELDS(RawData, m_Data0, m_Data1, m_Data2, m_Data3, m_Data4, m_Data5, m_Data6, m_Data7, m_Data8, m_Data9, m_Data10)
};

/// An effect's parameters. Its eEffectType says which view applies.
using EffectInfo = Overlay<EffectDirectDamage, EffectDirectHeal, EffectSummon, EffectCastSpell, EffectProjectile,
                           EffectRemoveAura, EffectAddAura, EffectTeleport, EffectKnockBack, RegenMana,
                           EffectInterpellation, ChangeSkin, LearnTitle, Taunt, RawData>;

/// Whether the parameters, read as an aura's, name one that ticks.
constexpr bool IsPeriodicAura(const EffectInfo& info) {
    using enum eAuraType;
    // The aura view is read whatever the effect's type is, so the answer has meaning only for an
    // effect that applies an aura.
    const eAuraType type{info.As<EffectAddAura>().m_AuraType};
    return type == AuraPhysicalDoT || type == AuraMagicalDoT || type == AuraHoT || type == AuraPeriodicTriggerSpell ||
           type == AuraPeriodicDrainMana;
}

}  // namespace ebrin
