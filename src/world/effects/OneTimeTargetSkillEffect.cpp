/*
 * Keeps an effect on its victim's body, and turns it towards the caster if asked. Both sides move
 * it, but only the server ends it.
 */
#include "world/effects/OneTimeTargetSkillEffect.h"

#include "engine/scene/Register.h"
#include "world/effects/Aim.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {

REGISTER_COMPONENT(OneTimeTargetSkillEffect);

void OneTimeTargetSkillEffect::OnUpdate() {
    const Ref<Entity> victim = target();
    if (victim) Object().SetPosition(BodyCenter(*victim));

    // Time must pass the end, not just reach it: started at 100 with a life of 1, it goes on the
    // first update after 101.
    if (IsServer() && (!victim || victim->EventDied() || Time::Now() > m_EndTime)) Network::Destroy(Object());
    if (IsClient() && victim && m_WithDirection && m_Animator) PointAtCaster(*victim);
}

void OneTimeTargetSkillEffect::PointAtCaster(const Entity& victim) const {
    const Ref<Entity> source = caster();
    if (!source) return;
    const Vec2 offset = source->Position() - victim.Position();
    // From the victim to the caster: 3,0 less 1,0 gives 2,0. When both stand on one spot, as when
    // casting on oneself, there is no such direction, so the caster's facing is used.
    SetDirection(*m_Animator, NearlyEqual(offset, Vec2(0)) && source->m_Agent ? source->m_Agent->m_Direction : offset);
}

}  // namespace ebrin
