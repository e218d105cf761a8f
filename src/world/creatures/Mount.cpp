/*
 * Keeps a mount on its rider. Position and facing are copied from the owner's agent, by the
 * server's idle step and by clients while the mount is idle, and the animation follows the rider's
 * movement too. The server steps return the state to be in next, and remove the mount when its
 * owner is gone.
 */
#include "world/creatures/Mount.h"

#include "appearance/EntityParts.h"
#include "engine/scene/Register.h"
#include "foundation/geometry/Directions.h"
#include "foundation/runtime/Objects.h"
#include "world/creatures/Look.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr std::uint32_t kMountHealth = 100;

}  // namespace

REGISTER_COMPONENT(Mount);

void Mount::OnCreate() {
    m_Health = kMountHealth;
    Utils::InvokeMany<Mount>(*this, "Awake_");
    if (m_Head) m_HeadSprite = m_Head->GetComponent<SpriteRenderer>();
    m_BodySprite = Object().GetComponent<SpriteRenderer>();
}

void Mount::OnStartServer() {
    Utils::InvokeMany<Mount>(*this, "OnStartServer_");
}

void Mount::OnStart() {
    Entity::OnStart();
    Utils::InvokeMany<Mount>(*this, "Start_");
}

void Mount::UpdateClient() {
    if (m_State == EntityState::Idle) CopyOwnerPositionAndRotation();
    Utils::InvokeMany<Mount>(*this, "UpdateClient_");
}

void Mount::OnLateUpdate() {
    if (IsClient() && animator) {
        const Ref<NavMeshAgent2D> rider = OwnersAgent();
        // Read from the rider's agent, because the mount is warped along with it. Without that
        // agent the mount is shown standing still.
        animator->SetBool("MOVING", rider && !NearlyEqual(rider->velocity(), Vec2(0)));
        if (rider) SetLook(*animator, Utils::OrthonormalVector2(rider->m_Direction));
    }
    Utils::InvokeMany<Mount>(*this, "LateUpdate_");
}

void Mount::OnDestroy() {
    Entity::OnDestroy();
    Utils::InvokeMany<Mount>(*this, "OnDestroy_");
}

Ref<NavMeshAgent2D> Mount::OwnersAgent() const {
    const Ref<Player> rider = owner();
    // Null stands for a missing rider as well as for a rider without an agent, so callers need
    // just one check.
    return rider ? rider->m_Agent : nullptr;
}

void Mount::CopyOwnerPositionAndRotation() {
    const Ref<NavMeshAgent2D> rider = OwnersAgent();
    // A rider's agent implies an owner, which is why owner() can be dereferenced here without a
    // test of its own.
    if (rider && m_Agent) m_Agent->Warp(owner()->Position() + mountOffset, rider->m_Direction);
}

bool Mount::EventOwnerDied() const {
    const Ref<Player> rider = owner();
    return rider && rider->EventDied();
}

bool Mount::EventDeathTimeElapsed() const {
    return m_State == EntityState::Dead && Network::Time() >= deathTimeEnd;
}

EntityState Mount::UpdateServer_IDLE() {
    if (!Network::RequireServer("Mount::UpdateServer_IDLE")) return EntityState::Idle;
    CopyOwnerPositionAndRotation();
    // The copy above does nothing without an owner, so it may run before this check.
    if (EventOwnerDisappeared() || EventOwnerDied()) Network::Destroy(Object());
    return EntityState::Idle;
}

EntityState Mount::UpdateServer_DEAD() {
    if (!Network::RequireServer("Mount::UpdateServer_DEAD")) return EntityState::Idle;
    // Unlike in the idle step, the death of the owner does not remove the mount here; only the
    // owner's disappearance does.
    if (EventOwnerDisappeared()) Network::Destroy(Object());
    return EntityState::Dead;
}

void Mount::OnDeath() {
    if (!Network::RequireServer("Mount::OnDeath")) return;
    // With a deathTime of 10, a death at 120 sets 130, and EventDeathTimeElapsed holds from 130 on
    // while the state is Dead.
    deathTimeEnd = Network::Time() + deathTime;
    Utils::InvokeMany<Mount>(*this, "OnDeath_");
}

}  // namespace ebrin
