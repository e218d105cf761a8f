#pragma once

#include "world/effects/SkillEffect.h"

namespace ebrin {

class Animator;

/// Sits on its target until its time is up or the target dies.
class OneTimeTargetSkillEffect : public SkillEffect {
public:
    COMPONENT(OneTimeTargetSkillEffect, SkillEffect, m_Animator, m_Time, m_WithDirection)

    OptionalRef<Animator> m_Animator;
    /// Its life, in seconds.
    float m_Time = 1;
    /// Points the animator at the caster.
    bool m_WithDirection = false;

    void OnStart() override { m_EndTime = Time::Now() + m_Time; }
    void OnUpdate() override;

private:
    void PointAtCaster(const Entity& victim) const;

    double m_EndTime = 0;
};

}  // namespace ebrin
