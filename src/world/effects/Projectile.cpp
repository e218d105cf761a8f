/*
 * Steers a projectile on servers and clients alike: each side works out the flight from the
 * synchronised target, caster and speed. The aim is looked up anew at each step, so it follows a
 * moving target, and falls back to _positionTarget when there is none.
 */
#include "world/effects/Projectile.h"

#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "foundation/geometry/Angles.h"
#include "foundation/geometry/Directions.h"
#include "world/effects/Aim.h"
#include "world/effects/OneTimeTargetSkillEffectAnimation.h"

namespace ebrin {

REGISTER_COMPONENT(Projectile);
REGISTER_COMPONENT(ProjectileProof);

void Projectile::DeclareState(SyncLayout& layout) {
    SkillEffect::DeclareState(layout);
    layout.Values(m_Speed);
}

void Projectile::OnStartClient() {
    if (!m_Animator || !m_WithDirection) return;
    // Set once, at the start; the animation does not turn with a later change of course.
    const float angle = Utils::FullAngleInDeg(Object().Position2D(), TargetPoint());
    SetDirection(*m_Animator, Utils::GetVectorWithFullAngle(angle));
}

Vec2 Projectile::TargetPoint() const {
    const Ref<Entity> victim = target();
    return victim ? BodyCenter(*victim) : _positionTarget;
}

void Projectile::Fly() {
    // On a server this removes it. On a client Destroy does nothing, so it waits in place for the
    // server.
    if (!caster()) return Destroy();
    // The step is time by speed: 0.02 seconds at speed 10 is 0.2 units.
    Object().SetPosition(Vec3(MoveTowards(Object().Position2D(), TargetPoint(), Time::Delta() * m_Speed), 0));
}

void Projectile::Destroy() {
    if (IsServer()) Network::Destroy(Object());
}

bool Projectile::HasAnimatorParameterNamed(std::string_view name) const {
    return Network::RequireClient("Projectile::HasAnimatorParameterNamed") && m_Animator &&
           m_Animator->HasParameter(name);
}

}  // namespace ebrin
