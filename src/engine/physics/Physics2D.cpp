/*
 * Answers each query by building a Shape2D and asking PhysicsSystem what it overlaps. A point is a
 * circle of radius 0, and a ray is a shape with two points.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/backend/PhysicsSystem.h"

namespace ebrin::Physics2D {

LayerMask DefaultRaycastLayers() {
    return LayerMask::All().Without(Layer::Named("Ignore Raycast"));
}

Colliders OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapCircle(point, 0, layers);
}

Colliders OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return World::Get<PhysicsSystem>().Overlap({{center}, radius}, layers);
}

Colliders OverlapCollider(const Collider2D& collider, LayerMask layers) {
    Colliders found = World::Get<PhysicsSystem>().Overlap(collider.WorldShape(), layers);
    // A shape overlaps itself, so the collider may be among its own results.
    std::erase(found, &collider);
    return found;
}

Colliders RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    constexpr float kLongestRay = 1e4f;
    // The cap keeps the end finite: an infinite distance along (1, 0) would make its y NaN.
    const Vec2 end = origin + Normalized(direction) * std::min(distance, kLongestRay);
    return World::Get<PhysicsSystem>().Overlap({{origin, end}}, layers);
}

}  // namespace ebrin::Physics2D
