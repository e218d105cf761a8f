/*
 * Measures shapes made of points and a radius with Box2D's distance function. That function takes
 * convex pieces only, so an open line is split into its segments and the nearest pair of pieces
 * decides. Bounds, Overlaps and ClosestPoint need a shape with at least one point, which IsSound
 * checks.
 */
#include "engine/physics/Shape2D.h"

#include <box2d/b2_distance.h>

namespace ebrin {
namespace {

constexpr float kFarthestCoordinate = 1e6f;
// Rounding can leave touching shapes a hair apart, so a smaller gap counts as contact.
constexpr float kTouchingGap = 1e-4f;

// ConvexPiece passes an array of Vec2 off as b2Vec2.
static_assert(sizeof(Vec2) == sizeof(b2Vec2));

int CountPieces(const Shape2D& shape) {
    // Four points make three segments; a single point still makes one piece.
    return shape.m_IsLine ? std::max(static_cast<int>(shape.m_Points.size()) - 1, 1) : 1;
}

b2DistanceProxy ConvexPiece(const Shape2D& shape, int index) {
    const int points = static_cast<int>(shape.m_Points.size());
    b2DistanceProxy piece;
    // The proxy keeps a pointer to the points, so the shape must outlive it. Box2D treats them as
    // a hull, in whatever order they come.
    piece.Set(reinterpret_cast<const b2Vec2*>(&shape.m_Points[index]), shape.m_IsLine ? std::min(points, 2) : points,
              shape.m_Radius);
    return piece;
}

b2DistanceOutput NearestApproach(const Shape2D& a, const Shape2D& b) {
    b2DistanceInput input;
    // Both shapes are already in the same space, so neither needs placing.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;

    b2DistanceOutput nearest;
    nearest.distance = b2_maxFloat;
    for (int i = 0; i < CountPieces(a); ++i) {
        for (int j = 0; j < CountPieces(b); ++j) {
            input.proxyA = ConvexPiece(a, i);
            input.proxyB = ConvexPiece(b, j);
            b2SimplexCache cache{};
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            if (output.distance < nearest.distance) nearest = output;
        }
    }
    return nearest;
}

}  // namespace

bool Shape2D::IsSound() const {
    for (Vec2 point : m_Points) {
        // Written as a negated "less than" so that NaN, which fails every comparison, is refused
        // too.
        if (!(std::abs(point.x) + std::abs(point.y) < kFarthestCoordinate)) return false;
    }
    return !m_Points.empty() && m_Radius >= 0 && m_Radius < kFarthestCoordinate;
}

Rect Shape2D::Bounds() const {
    Vec2 min = m_Points.front();
    Vec2 max = min;
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        min = glm::min(min, m_Points[i]);
        max = glm::max(max, m_Points[i]);
    }
    return {min - m_Radius, max + m_Radius};
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    return NearestApproach(*this, other).distance < kTouchingGap;
}

Vec2 Shape2D::ClosestPoint(Vec2 point) const {
    const Shape2D probe{{point}};
    if (!probe.IsSound()) return m_Points.front();
    const b2DistanceOutput approach = NearestApproach(*this, probe);
    // Once the two touch, pointA is no longer a useful nearest point, so a point inside the shape
    // is its own answer.
    return approach.distance < kTouchingGap ? point : Vec2(approach.pointA.x, approach.pointA.y);
}

}  // namespace ebrin
