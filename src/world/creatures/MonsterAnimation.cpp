/*
 * Drives the animator on clients once a frame, after the ordinary updates. Each step compares the
 * creature's state with what the animator was last told and writes only on a change, apart from
 * the cast time, which is sent on every frame of a cast. The steps share the cached values, and
 * the cached entity state has to be renewed after all of them.
 */
#include "appearance/views/SmallViews.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "foundation/geometry/Directions.h"
#include "world/creatures/Look.h"
#include "world/creatures/Monster.h"
#include "world/entity/EntityLoot.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {
namespace {

/// From this share of a clip on, the next variation is drawn.
constexpr float kClipNearlyOver = 0.9f;

}  // namespace

// An animator ignores the parameters that it lacks, so a template may use any of them.
void Monster::OnLateUpdate() {
    if (!IsClient() || !animator) return;
    // Switching it on looks up its whole hierarchy, and it is nearly always on already.
    if (!animator->IsEnabled()) animator->SetEnabled(true);

    // The whole part of the time counts finished loops, so fmod keeps the share of the current
    // one: 2.93 gives 0.93, which is past 0.9 and draws a value.
    if (std::fmod(animator->NormalizedTime(), 1.0f) > kClipNearlyOver) {
        animator->SetFloat("RANDOM_VALUE", Random::Float());
    }
    const bool stateChanged = m_State != m_CacheLastEntityState;
    AnimateCast();
    if (stateChanged) AnimateState();
    AnimateTargeting();
    if (m_Agent) AnimateMovement(stateChanged);
    AnimateFacing();
    // Stays last because AnimateState reads the previous state from this cache, for instance to
    // notice that the creature has just left Dead.
    m_CacheLastEntityState = m_State;
}

void Monster::AnimateCast() {
    const Skill* skill = CurrentSkill();
    if (skill) animator->SetFloat("CAST_TIME", static_cast<float>(skill->CastTimeRemaining()));

    const std::int32_t index = skill ? m_CurrentSkill : kNoSkill;
    // The exchange stores the new index and returns the old one, so SKILL_ID is written once when
    // a cast starts, changes or ends.
    if (std::exchange(m_CacheLastCurrentSkill, index) == index) return;
    animator->SetInteger("SKILL_ID", skill ? static_cast<int>(skill->m_Id) : kNoSkill);
}

void Monster::AnimateState() {
    animator->SetBool("HASLOOT", m_EntityLoot && m_EntityLoot->IsLocalPlayerLooter());
    animator->SetBool("JUSTSPAWN", m_CacheLastEntityState >= EntityState::None);
    animator->SetBool("CASTING", m_State == EntityState::Casting);
    animator->SetBool("DEAD", m_State == EntityState::Dead);

    if (m_State == EntityState::Dead && m_UIEliteIndicator) m_UIEliteIndicator->HideIcons();
    if (m_CacheLastEntityState == EntityState::Dead) UpdateEliteIcons();
}

void Monster::AnimateTargeting() {
    // The cheap comparison comes first, so the parameter is looked up only when the target state
    // has changed.
    if (m_IsTargetingAttackable == m_CacheLastTargetingAttackable || !animator->HasParameter("HASTARGET")) return;
    m_CacheLastTargetingAttackable = m_IsTargetingAttackable;
    animator->SetBool("HASTARGET", m_IsTargetingAttackable);
}

void Monster::AnimateMovement(bool stateChanged) {
    const Vec2 velocity = m_Agent->velocity();
    if ((stateChanged || !NearlyEqual(velocity, m_CacheLastVelocity)) && animator->HasParameter("MOVING")) {
        m_CacheLastVelocity = velocity;
        const bool mayMove = m_State == EntityState::Moving || m_State == EntityState::Evade;
        // A creature at zero velocity still counts as moving while some of its path remains, but
        // only in the Moving and Evade states.
        animator->SetBool("MOVING", mayMove && (!NearlyEqual(velocity, Vec2(0)) || m_Agent->remainingDistance() > 0));
    }
    if (m_Agent->speed() != m_CacheLastSpeed && animator->HasParameter("Speed")) {
        m_CacheLastSpeed = m_Agent->speed();
        animator->SetFloat("Speed", m_CacheLastSpeed);
    }
}

void Monster::AnimateFacing() {
    const Vec2 facing = m_Agent ? m_Agent->m_Direction : kDown;
    // LookX stands for both look parameters here. The cache starts at (0, 0), so the first real
    // direction differs from it and is sent.
    if (NearlyEqual(facing, m_CacheLastDirection) || !animator->HasParameter("LookX")) return;
    m_CacheLastDirection = facing;
    SetLook(*animator, facing);
}

}  // namespace ebrin
