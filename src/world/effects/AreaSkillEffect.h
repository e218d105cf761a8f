#pragma once

#include "engine/net/NetRef.h"
#include "net/components/NetworkBehaviourNonAlloc.h"

namespace ebrin {

class Animator;
class Entity;
class OneTimeTargetSkillEffectAnimation;

/// A spell that acts on a place. The server does all its work.
class AreaSkillEffect : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(AreaSkillEffect, NetworkBehaviourNonAlloc)

    /// None while that entity is not spawned here.
    Ref<Entity> caster() const;

    // Synchronised state
    Vec3 _targetPosition{};
    NetRef _caster;

protected:
    AreaSkillEffect() = default;

    void DeclareState(SyncLayout& layout) override;
};

class AreaProjectileSkillEffect : public AreaSkillEffect {
public:
    COMPONENT(AreaProjectileSkillEffect, AreaSkillEffect, p_Animator, m_DamageOnWay, m_StopAtFirstTarget, m_DamageAtEnd,
              speed, p_AreaRange, m_DamageOnlyInFront, damage, m_Effect)

    OptionalRef<Animator> p_Animator;
    bool m_DamageOnWay = false;
    bool m_StopAtFirstTarget = false;
    bool m_DamageAtEnd = false;
    float speed = 1;
    float p_AreaRange = 0;
    bool m_DamageOnlyInFront = false;
    std::int32_t damage = 1;
    OptionalRef<OneTimeTargetSkillEffectAnimation> m_Effect;
};

}  // namespace ebrin
