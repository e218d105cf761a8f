/*
 * Measures distance between colliders by their bounding boxes, taking on each box the point
 * closest to the other object's position.
 */
#include "foundation/geometry/Distances.h"

#include "engine/physics/Collider2D.h"

namespace ebrin {

Vec2 Extensions::ClosestPointOnBounds(const Collider2D& collider, Vec2 point) {
    return collider.Bounds().ClosestPoint(point);
}

float Utils::ClosestDistance(const Collider2D& a, const Collider2D& b) {
    if (a.Bounds().Overlaps(b.Bounds())) return 0;
    // Boxes spanning x 0 to 2 and 5 to 8, with objects at 1 and 6.5 on the same height, give
    // points 2 and 5 and so a distance of 3.
    return glm::distance(Extensions::ClosestPointOnBounds(a, b.Object().Position2D()),
                         Extensions::ClosestPointOnBounds(b, a.Object().Position2D()));
}

}  // namespace ebrin
