/*
 * Measures an obstacle's velocity from its object's movement and gives its box in world terms.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::OnEnable() {
    // Movement while disabled is not to count as speed.
    m_LastPosition = Object().Position2D();
}

void NavMeshObstacle::MeasureVelocity() {
    const Vec2 moved = Object().Position2D() - m_LastPosition;
    m_LastPosition = Object().Position2D();
    // A frame without length keeps the last velocity.
    if (Time::Delta() > 0) m_Velocity = moved / Time::Delta();
}

NavCarving NavMeshObstacle::Carving() const {
    return {Object().LocalToWorld().Point(m_Center), m_Size * Vec2(Object().Scale()), Object().Rotation().z};
}

}  // namespace ebrin
