#pragma once

#include "net/components/Spawnable.h"
#include "world/effects/SkillEffect.h"
#include "world/spells/EffectInfo.h"

namespace ebrin {

class Animator;
class CircleCollider2D;
class OneTimeTargetSkillEffectAnimation;

/// Flies at its target and stays on it until the server removes it. Without its caster it stands still.
class Projectile : public SkillEffect, public Spawnable {
public:
    COMPONENT(Projectile, SkillEffect, m_Id, m_Animator, m_WithDirection, m_Effect, m_Speed, circleCollider)

    std::uint32_t m_Id = 0;
    OptionalRef<Animator> m_Animator;
    bool m_WithDirection = false;
    OptionalRef<OneTimeTargetSkillEffectAnimation> m_Effect;
    OptionalRef<CircleCollider2D> circleCollider;
    /// Units a second. Synchronised.
    std::uint16_t m_Speed = 1;

    // What launched it, on a server
    EffectInfo m_EffectInfo;
    std::uint32_t m_FromSpellId = 0;
    std::uint8_t m_FromEffectIndex = 0;

    Vec2 TargetPoint() const;
    bool HasAnimatorParameterNamed(std::string_view name) const;
    /// For everybody. A client can do no such thing.
    void Destroy();

    Key SpawnKey() const override { return {Kind::Projectile, m_Id}; }
    void OnStart() override { Fly(); }
    void OnFixedUpdate() override { Fly(); }

private:
    void DeclareState(SyncLayout& layout) override;
    void OnStartClient() override;
    void Fly();
};

/// Marks what projectiles cannot hit, on a server.
class ProjectileProof : public Component {
public:
    COMPONENT(ProjectileProof, Component)
};

}  // namespace ebrin
