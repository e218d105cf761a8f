/*
 * Stores placement relative to the parent and works out the world transform and depth only when
 * asked. Setters mark the object and everything under it stale, and a refresh brings the ancestors
 * up to date first. World rotation and scale are not cached but gathered along the hierarchy on
 * each call.
 */
#include <utility>

#include "engine/scene/SceneObject.h"

namespace ebrin {

void SceneObject::SetLocalPosition(Vec3 position) {
    // NaN differs from everything, itself included, so it passes the first test and is left to the
    // second.
    if (position == m_LocalPosition || !IsFinite(position)) return;
    m_LocalPosition = position;
    InvalidatePlacement();
}

void SceneObject::SetLocalRotation(Vec3 degrees) {
    if (degrees == m_LocalRotation || !IsFinite(degrees)) return;
    m_LocalRotation = degrees;
    InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == m_LocalScale || !IsFinite(scale)) return;
    m_LocalScale = scale;
    InvalidatePlacement();
}

Vec3 SceneObject::Position() const {
    // Has to come first: it refreshes a stale placement, and m_Depth with it.
    const Vec2 position = Position2D();
    return {position, m_Depth};
}

Vec3 SceneObject::Rotation() const {
    // Angles are added without wrapping, so 350 under 20 gives 370.
    return m_Parent ? m_Parent->Rotation() + m_LocalRotation : m_LocalRotation;
}

Vec3 SceneObject::Scale() const {
    return m_Parent ? m_Parent->Scale() * m_LocalScale : m_LocalScale;
}

void SceneObject::SetPosition(Vec3 position) {
    if (!m_Parent) return SetLocalPosition(position);
    // Depth is a plain difference: a world z of 5 under a parent at 2 is stored as 3.
    SetLocalPosition(Vec3(m_Parent->LocalToWorld().InversePoint(position), position.z - m_Parent->Position().z));
}

void SceneObject::SetRotation(Vec3 degrees) {
    SetLocalRotation(m_Parent ? degrees - m_Parent->Rotation() : degrees);
}

void SceneObject::InvalidatePlacement() {
    // Everything under a stale object is stale already.
    if (std::exchange(m_PlacementStale, true)) return;
    for (const auto& child : m_Children) child->InvalidatePlacement();
}

void SceneObject::RefreshPlacement() const {
    const float angle = glm::radians(m_LocalRotation.z);
    const Vec2 right = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    const Affine local{right * m_LocalScale.x, Vec2(-right.y, right.x) * m_LocalScale.y, m_LocalPosition};

    m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
    // The parent's m_Depth is current because its LocalToWorld was called just above.
    m_Depth = m_LocalPosition.z + (m_Parent ? m_Parent->m_Depth : 0);
    m_PlacementStale = false;
}

}  // namespace ebrin
