/*
 * Decides which entities a spell effect may hit. The range checks end in IsValidEntity, which
 * tests health, side, angle, distance and active target in turn, either for the caster's current
 * target or for the online entities one by one. Zones work differently: GetTargetsForZone places
 * the zone's template at the caster and lets the physics overlap choose.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/geometry/Distances.h"
#include "foundation/runtime/Role.h"
#include "world/player/Player.h"
#include "world/spells/Spell.h"
#include "world/spells/SpellEffectZoneParam.h"

namespace ebrin {
namespace {

/// Bodies this close are hit whichever way the caster faces.
constexpr float kTouchingDistance = 0.1f;
constexpr std::uint32_t kAllAround = 360;

// A caster needs HasTargetSelf to hit itself, and must then still pass the ally or enemy check
// like anyone else.
bool IsOnAllowedSide(const Entity& caster, const Entity& entity, const SpellEffect& effect) {
    if (&entity == &caster && !effect.HasTargetSelf()) return false;
    return effect.HasTarget(caster.IsAlly(const_cast<Entity*>(&entity)) ? eTargetType::Ally : eTargetType::Enemy);
}

float GapBetween(const Entity& a, const Entity& b) {
    return a.collider && b.collider ? Utils::ClosestDistance(*a.collider, *b.collider) : a.GetDistance(b);
}

}  // namespace

bool Spell::HasTarget(const Entity& caster) const {
    return !m_SpellEffects.empty() && m_SpellEffects[0].HasTargetForEffectApplication(caster);
}

bool SpellEffect::HasTargetForEffectApplication(const Entity& caster) const {
    if (HasTarget(eTargetType::Self | eTargetType::Dest)) return true;
    return caster.collider &&
           HasValidEntitysInRange(caster, TargetRangeMin() + caster.collider->Radius(), *this, false);
}

bool SpellEffect::HasValidEntitysInRange(const Entity& caster, float maxRadius, const SpellEffect& effect,
                                         bool withUntargetable) {
    if (!caster.collider) return false;
    // A player passes without any search, so for players a true result does not mean that a target
    // is there.
    if (dynamic_cast<const Player*>(&caster)) return true;
    if (const Spell* spell = Spell::GetSpellTemplate(effect.m_SpellId); spell && spell->m_LaunchOnActiveTarget) {
        return IsValidEntity(&caster, caster.target.Get(), &effect, withUntargetable, maxRadius);
    }
    // The single slot makes the scan stop at the first match, as only existence matters here.
    Ref<Entity> first[1];
    return GetValidEntitysInRange(caster, maxRadius, first, effect, withUntargetable) > 0;
}

// Fills `found` in the order of m_OnlineEntities, not by distance, and stops when it is full. The
// result is the number of slots written.
int SpellEffect::GetValidEntitysInRange(const Entity& caster, float maxRadius, std::span<Ref<Entity>> found,
                                        const SpellEffect& effect, bool withUntargetable) {
    if (Utils::IsServer()) return 0;
    std::size_t count = 0;
    for (const Ref<Entity>& entity : Entity::m_OnlineEntities) {
        if (count == found.size()) break;
        if (entity && entity->collider && IsValidEntity(&caster, entity.Get(), &effect, withUntargetable, maxRadius)) {
            found[count++] = entity;
        }
    }
    return static_cast<int>(count);
}

bool SpellEffect::IsValidEntity(const Entity* caster, const Entity* entity, const SpellEffect* effect,
                                bool withUntargetable, float maxRadius) {
    if (!entity || entity->m_Health == 0 || !(withUntargetable || entity->CanBeTarget())) return false;
    if (!effect || !caster) return true;
    if (!IsOnAllowedSide(*caster, *entity, *effect)) return false;

    // An effect that allows some side has its visual.
    const SpellEffectVisual& visual = *effect->Visual();
    // With an angle of 90, an entity behind the caster passes at a gap of 0.05 but fails at 0.5.
    // Zone effects skip the angle.
    const float gap = GapBetween(*entity, *caster);
    const bool isCone = visual.m_TargetAngle < kAllAround && effect->m_TargetSelection != TargetSelection::Zone;
    if (isCone && gap > kTouchingDistance &&
        !caster->IsInAngle(static_cast<float>(visual.m_TargetAngle), 0, entity->Position())) {
        return false;
    }
    if (maxRadius != kAnyRange && gap > maxRadius) return false;

    // A spell that needs an active target accepts only that one, but a caster with no target at
    // all is not held to this.
    const SpellVisual* spell = SpellVisual::GetSpellTemplate(effect->m_SpellId);
    return !caster->target || !spell || !spell->m_NeedActiveTargetToLaunch || caster->target.Get() == entity;
}

int SpellEffect::GetTargetsForZone(const Entity& caster, std::span<Ref<Entity>> targets) const {
    if (!m_EffectArea) return 0;
    const Ref<SceneObject> zone = Instantiate(m_EffectArea, Pose{caster.Object().Position()}, &caster.Object());
    const Ref<Collider2D> outline = zone->GetComponent<Collider2D>();
    if (!outline) {
        Log::Info("SpellEffect : ERROR, no Collider");
        return 0;
    }

    // Bodies without an Entity are skipped, and those beyond the size of `targets` are dropped.
    // IsValidEntity is not consulted.
    std::size_t count = 0;
    for (const Ref<Collider2D>& body : Physics2D::OverlapCollider(*outline)) {
        const Ref<Entity> entity = body->Object().GetComponent<Entity>();
        if (entity && count < targets.size()) targets[count++] = entity;
    }

    // A zone with time left on its timer outlives this call and is left to SpellEffectZoneParam;
    // any other has served its purpose once the overlap is read.
    const Ref<SpellEffectZoneParam> lifetime = zone->GetComponent<SpellEffectZoneParam>();
    if (!lifetime || lifetime->m_DepopTimer <= 0) zone->Destroy();
    return static_cast<int>(count);
}

}  // namespace ebrin
