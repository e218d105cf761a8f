#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// A point of mass 1 that drifts in three dimensions and touches nothing.
class Rigidbody : public Component {
public:
    COMPONENT(Rigidbody, Component, m_Velocity, m_Drag)

    Vec3 m_Velocity;
    /// The share of its velocity that it loses in a second.
    float m_Drag = 0;

    float Speed() const { return glm::length(m_Velocity); }
    void AddImpulse(Vec3 impulse) { m_Velocity += impulse; }
    /// Acts for the next fixed step only.
    void AddForce(Vec3 force) { m_Force += force; }

    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    Vec3 m_Force;
};

}  // namespace ebrin
