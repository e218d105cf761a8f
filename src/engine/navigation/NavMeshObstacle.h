#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace ebrin {

/// A box that turns and scales with its object and, while it carves, is cut out of the world's mesh.
class NavMeshObstacle : public Component {
public:
    COMPONENT(NavMeshObstacle, Component, m_Center, m_Size, m_Carve)

    Vec2 m_Center;
    Vec2 m_Size{1};
    bool m_Carve = true;

    /// Of its object, over the last frame.
    Vec2 Velocity() const { return m_Velocity; }

    void OnEnable() override;

private:
    friend class NavigationSystem;

    void MeasureVelocity();
    NavCarving Carving() const;

    Vec2 m_LastPosition;
    Vec2 m_Velocity;
};

}  // namespace ebrin
