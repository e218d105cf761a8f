#pragma once

#include "engine/physics/Collider2D.h"

namespace ebrin {

class Animator;

/// A place where the dead come back. It greets a player who walks through it for the first time.
class Respawn : public Component, public TriggerListener {
public:
    COMPONENT(Respawn, Component, m_Animator, m_RespawnId, m_RespawnTransform)

    enum class eAnimType { Respawn, Discovery };

    void PlayAnimation(eAnimType animation);
    void OnTriggerEnter(Collider2D& other) override;

    /// Where players reappear.
    Vec3 Position() const { return (m_RespawnTransform ? *m_RespawnTransform : Object()).Position(); }

    OptionalRef<Animator> m_Animator;
    std::uint16_t m_RespawnId = 0;
    OptionalRef<SceneObject> m_RespawnTransform;
};

}  // namespace ebrin
