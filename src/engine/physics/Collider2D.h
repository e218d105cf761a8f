#pragma once

#include <vector>

#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/format/PointList.h"

namespace ebrin {

/// A shape that follows its object, for queries to find and triggers to notice. It pushes nothing away.
class Collider2D : public Component {
public:
    COMPONENT(Collider2D, Component, m_IsTrigger, m_Offset, m_Touches)

    bool m_IsTrigger = false;
    /// Its row of the collision matrix: two colliders meet only if each has the other's layer here. Queries ignore it.
    LayerMask m_Touches = LayerMask::All();

    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { Reshape(m_Offset, offset); }

    // In the world, as of this moment, even while the collider is switched off.
    const Shape2D& WorldShape() const;
    Rect Bounds() const;
    Vec2 ClosestPoint(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Around the offset, in the object's space.
    virtual void Outline(Shape2D& shape) const = 0;

    template <class T>
    void Reshape(T& field, T value) {
        field = std::move(value);
        m_IsShapeStale = true;
    }

private:
    friend class PhysicsSystem;

    Vec2 m_Offset;

    mutable Shape2D m_Shape;
    mutable Affine m_ShapePlacement;
    mutable bool m_IsShapeStale = true;
    mutable bool m_IsProxyStale = true;
    int m_Proxy = -1;
};

/// Implemented by a component on the object of a trigger, or of what enters one. Colliders meet in the fixed step
/// when one is a trigger and one has a Rigidbody2D on or above its object. One that is switched off or destroyed
/// leaves at once.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

class BoxCollider2D : public Collider2D {
public:
    COMPONENT(BoxCollider2D, Collider2D, m_Size)

    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size) { Reshape(m_Size, size); }

private:
    void Outline(Shape2D& shape) const override;

    Vec2 m_Size{1};
};

/// Stays round under any scale, taking the larger one.
class CircleCollider2D : public Collider2D {
public:
    COMPONENT(CircleCollider2D, Collider2D, m_Radius)

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reshape(m_Radius, radius); }

private:
    void Outline(Shape2D& shape) const override;

    float m_Radius = 0.5f;
};

/// A box whose shorter sides are half circles.
class CapsuleCollider2D : public Collider2D {
public:
    COMPONENT(CapsuleCollider2D, Collider2D, m_Size)

private:
    void Outline(Shape2D& shape) const override;

    Vec2 m_Size{0.5f, 1};
};

/// The convex hull of its points.
class PolygonCollider2D : public Collider2D {
public:
    COMPONENT(PolygonCollider2D, Collider2D, m_Points)

private:
    void Outline(Shape2D& shape) const override;

    PointList m_Points;
};

/// An open line through its points.
class EdgeCollider2D : public Collider2D {
public:
    COMPONENT(EdgeCollider2D, Collider2D, m_Points)

    /// In the object's space.
    const std::vector<Vec2>& Points() const { return m_Points; }

private:
    void Outline(Shape2D& shape) const override;

    PointList m_Points;
};

}  // namespace ebrin
