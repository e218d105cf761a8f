#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Animator;
class Entity;

/// A hit's animation, which this client makes for itself. Its clip ends it by calling AnimationStoped.
class OneTimeTargetSkillEffectAnimation : public Component {
public:
    COMPONENT(OneTimeTargetSkillEffectAnimation, Component, m_Animator, m_WithDirection, m_OnTarget)
    HANDLERS(AnimationStoped)

    OptionalRef<Animator> m_Animator;
    bool m_WithDirection = false;
    /// It follows the target, and ends with it.
    bool m_OnTarget = true;

    Ref<Entity> m_Target;
    /// Zero takes the target's facing.
    Vec2 m_Direction{};

    void AnimationStoped() { Object().Destroy(); }
    void OnUpdate() override;
};

}  // namespace ebrin
