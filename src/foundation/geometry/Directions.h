#pragma once

#include "engine/core/Math.h"
#include "foundation/records/Motion.h"

namespace ebrin {

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

// The snapping functions give diagonals as (1, 1) and the like, not normalised.
namespace Utils {

/// To the four axes. Zero gives left.
Vec2 OrthonormalVector2(Vec2 vector);

/// To the eight directions. Zero gives left.
Vec2 OrthonormalVector2WithDiagonal(Vec2 vector);

/// Degrees, anticlockwise from the right. An angle outside 0 to 360 gives right.
Vec2 GetVectorWithFullAngle(float degrees);

/// Snaps a unit vector, such as a stick's. Zero gives down.
Vec2 GetNormalizedDirection(float x, float y);

/// Anything but a unit axis is Down.
Direction GetDirectionWithVector(Vec2 vector);
Vec2 GetVectorWithDirection(Direction direction);

/// Whether `b` lies beyond `a` on an axis along which `direction` moves.
bool PointAlreadyPassed(Vec2 direction, Vec2 a, Vec2 b);

}  // namespace Utils

}  // namespace ebrin
