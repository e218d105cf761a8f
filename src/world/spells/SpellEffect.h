#pragma once

#include <span>

#include "engine/core/Math.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {

class Entity;

/// One effect of a Spell at one rank. Its tests read the registered SpellEffectVisual of the same id.
struct SpellEffect {
    /// As a maximum radius: any distance will do.
    static constexpr float kAnyRange = -1;

    SpellEffect() = default;
    explicit SpellEffect(const SpellEffectVisual& visual);

    /// Null when none is registered.
    const SpellEffectVisual* Visual() const { return SpellVisual::GetSpellEffectTemplate(m_Id); }

    /// Any of these kinds.
    bool HasTarget(eTargetType type) const;
    bool HasOnlyTarget(eTargetType type) const;
    bool HasNegativeTarget() const { return HasTarget(eTargetType::Enemy); }
    bool HasTargetSelf() const { return HasTarget(eTargetType::Self); }
    bool IsDestEffect() const { return HasTarget(eTargetType::Dest); }
    float TargetRangeMin() const;
    bool IsPeriodic() const { return IsPeriodicAura(m_EffectInfo); }

    // Distances are between the two bodies, not their centres.

    bool HasTargetForEffectApplication(const Entity& caster) const;
    /// Always true for a player, whose casts the server judges.
    static bool HasValidEntitysInRange(const Entity& caster, float maxRadius, const SpellEffect& effect,
                                       bool withUntargetable);
    /// Fills `found` as far as it goes and gives the count. 0 on a server.
    static int GetValidEntitysInRange(const Entity& caster, float maxRadius, std::span<Ref<Entity>> found,
                                      const SpellEffect& effect, bool withUntargetable);
    static bool IsValidEntity(const Entity* caster, const Entity* entity, const SpellEffect* effect,
                              bool withUntargetable, float maxRadius);

    /// Lays the effect's zone on the caster, fills `targets` with those who stand in it and gives the count.
    int GetTargetsForZone(const Entity& caster, std::span<Ref<Entity>> targets) const;

    OptionalRef<SceneObject> m_AnimationTargetVisualEffect;
    OptionalRef<SceneObject> m_EffectArea;
    std::vector<std::int32_t> m_VisualDatas;
    TargetSelection m_TargetSelection = TargetSelection::Closest;
    std::uint32_t m_Id = 0;
    std::uint32_t m_SpellId = 0;
    std::uint8_t m_Rank = 0;
    std::uint32_t m_TargetRangeMin = 0;
    eTargetType m_TargetType{};
    std::uint32_t m_TargetAngle = 0;
    EffectInfo m_EffectInfo;

    // Only a server fills these: a client finds the effect's type in Visual().
    std::uint32_t m_TargetRangeMax = 0;
    std::uint32_t m_TargetRadius = 0;
    std::uint32_t m_MaxTargetNumber = 0;
    eEffectType m_EffectType = eEffectType::ApplyAura;
};

}  // namespace ebrin
