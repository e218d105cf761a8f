#pragma once

#include "engine/core/Math.h"

namespace ebrin {

class Collider2D;

namespace Extensions {

/// On its bounding box, not on its shape.
Vec2 ClosestPointOnBounds(const Collider2D& collider, Vec2 point);

}  // namespace Extensions

namespace Utils {

/// The gap between two bodies, by their bounding boxes: 0 when these touch.
float ClosestDistance(const Collider2D& a, const Collider2D& b);

}  // namespace Utils

}  // namespace ebrin
