#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ebrin {

/// Everything within `m_Radius` of the convex hull of some points, or of the line through them. One point makes a
/// circle, two a capsule, four without a radius a box.
struct Shape2D {
    std::vector<Vec2> m_Points;
    float m_Radius = 0;
    bool m_IsLine = false;

    /// False without points, or with any that is not finite or absurdly far. Such a shape touches nothing.
    bool IsSound() const;

    // These need sound shapes.
    Rect Bounds() const;
    bool Overlaps(const Shape2D& other) const;
    /// `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
};

}  // namespace ebrin
