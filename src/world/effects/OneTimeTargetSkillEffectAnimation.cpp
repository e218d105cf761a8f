/*
 * Moves a local hit animation with its target and feeds its direction to the animator. Without
 * m_OnTarget it stays where it was made, and the target's end does not remove it.
 */
#include "world/effects/OneTimeTargetSkillEffectAnimation.h"

#include "engine/scene/Register.h"
#include "world/effects/Aim.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {

REGISTER_COMPONENT(OneTimeTargetSkillEffectAnimation);

void OneTimeTargetSkillEffectAnimation::OnUpdate() {
    if (m_OnTarget) {
        if (m_Target) Object().SetPosition(BodyCenter(*m_Target));
        if (!m_Target || m_Target->EventDied()) return Object().Destroy();
    }
    if (!m_Animator || !m_WithDirection) return;
    // The facing is stored, so once it is not zero the animation keeps it even if the target
    // turns.
    if (NearlyEqual(m_Direction, Vec2(0)) && m_Target && m_Target->m_Agent) {
        m_Direction = m_Target->m_Agent->m_Direction;
    }
    SetDirection(*m_Animator, m_Direction);
}

}  // namespace ebrin
