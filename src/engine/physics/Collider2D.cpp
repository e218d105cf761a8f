/*
 * Turns each kind of collider into a Shape2D in world space. WorldShape asks the subclass for its
 * Outline, places it by the object's transform and caches the result for Bounds, ClosestPoint and
 * the physics queries. Enabling and disabling add the collider to PhysicsSystem and remove it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/backend/PhysicsSystem.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(Collider2D);
REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(CircleCollider2D);
REGISTER_COMPONENT(CapsuleCollider2D);
REGISTER_COMPONENT(PolygonCollider2D);
REGISTER_COMPONENT(EdgeCollider2D);

const Shape2D& Collider2D::WorldShape() const {
    const Affine& placement = Object().LocalToWorld();
    // Comparing placements notices a moved object without being told; changed fields have to go
    // through Reshape.
    if (!m_IsShapeStale && placement == m_ShapePlacement) return m_Shape;

    // m_Shape is reused, and its radius is scaled in place below. An Outline with a radius must
    // therefore set it afresh each time, or the scale would build up.
    Outline(m_Shape);
    for (Vec2& point : m_Shape.m_Points) point = placement.Point(point + m_Offset);
    m_Shape.m_Radius *= std::max(glm::length(placement.m_Right), glm::length(placement.m_Up));
    m_ShapePlacement = placement;
    m_IsShapeStale = false;
    m_IsProxyStale = true;
    return m_Shape;
}

Rect Collider2D::Bounds() const {
    const Shape2D& shape = WorldShape();
    // Shape2D::Bounds needs at least one point, so a polygon without any gives an empty rectangle
    // at the object.
    return shape.IsSound() ? shape.Bounds() : Rect::FromSize(Object().Position2D(), {});
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    const Shape2D& shape = WorldShape();
    return shape.IsSound() ? shape.ClosestPoint(point) : Object().Position2D();
}

void Collider2D::OnEnable() {
    World::Get<PhysicsSystem>().Add(*this);
}

void Collider2D::OnDisable() {
    World::Get<PhysicsSystem>().Remove(*this);
}

void BoxCollider2D::Outline(Shape2D& shape) const {
    const Vec2 half = m_Size * 0.5f;
    shape.m_Points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void CircleCollider2D::Outline(Shape2D& shape) const {
    shape.m_Points = {Vec2()};
    shape.m_Radius = m_Radius;
}

void CapsuleCollider2D::Outline(Shape2D& shape) const {
    // A size of 0.5 by 1 gives radius 0.25 and ends at (0, -0.25) and (0, 0.25), one unit tall in
    // all.
    shape.m_Radius = std::min(m_Size.x, m_Size.y) * 0.5f;
    const Vec2 end = m_Size * 0.5f - shape.m_Radius;
    shape.m_Points = {-end, end};
}

void PolygonCollider2D::Outline(Shape2D& shape) const {
    shape.m_Points = m_Points;
}

void EdgeCollider2D::Outline(Shape2D& shape) const {
    shape.m_Points = m_Points;
    // Has each segment tested by itself; without it the points would count as a filled hull.
    shape.m_IsLine = true;
}

}  // namespace ebrin
