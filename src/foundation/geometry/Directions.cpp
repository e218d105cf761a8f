/*
 * Snaps free vectors and angles to four or eight directions and converts between those and the
 * Direction enum.
 */
#include "foundation/geometry/Directions.h"

namespace ebrin::Utils {

namespace {

/// Vertical above the first height, diagonal above the second.
Vec2 SnapByHeight(Vec2 vector, float verticalAbove, float diagonalAbove) {
    // Heights are measured on the unit vector, so the length of the input does not matter.
    const Vec2 unit = Normalized(vector);
    const Vec2 horizontal = unit.x > 0 ? kRight : kLeft;
    const Vec2 vertical = unit.y > 0 ? kUp : kDown;
    if (std::abs(unit.y) > verticalAbove) return vertical;
    return std::abs(unit.y) > diagonalAbove ? horizontal + vertical : horizontal;
}

}  // namespace

Vec2 OrthonormalVector2(Vec2 vector) {
    // With equal heights the diagonal case cannot occur. A height of 0.5 is 30 degrees, so
    // vertical wins early: (4, 3) has height 0.6 and gives up.
    return SnapByHeight(vector, 0.5f, 0.5f);
}

Vec2 OrthonormalVector2WithDiagonal(Vec2 vector) {
    // Here (4, 3) gives the diagonal, since 0.6 lies between the two heights, and (3, 4) with 0.8
    // gives up.
    return SnapByHeight(vector, 0.75f, 0.25f);
}

Vec2 GetVectorWithFullAngle(float degrees) {
    // Tested first because NaN fails every comparison below and would come out as right.
    if (std::isnan(degrees)) return kDown;
    // Also catches negative angles, so pass the result of FullAngleInDeg: 270 gives down, but -90
    // would give right.
    if (degrees <= 22.5f) return kRight;
    if (degrees < 67.5f) return kUp + kRight;
    if (degrees <= 112.5f) return kUp;
    if (degrees <= 157.5f) return kUp + kLeft;
    if (degrees <= 202.5f) return kLeft;
    if (degrees <= 247.5f) return kDown + kLeft;
    if (degrees <= 292.5f) return kDown;
    return degrees <= 337.5f ? kDown + kRight : kRight;
}

Vec2 GetNormalizedDirection(float x, float y) {
    constexpr float kFull = 0.85f;
    constexpr float kSlight = 0.15f;
    const bool leansUp = y >= kSlight && y <= kFull;
    const bool leansDown = y <= -kSlight && y >= -kFull;

    // The zones overlap, so the order matters.
    if (y >= kFull) return kUp;
    if (leansDown && x > 0) return kDown + kRight;
    // Comes before the upper left diagonal, so (-0.9, 0.43) gives left, while (0.9, 0.43) gives up
    // and right.
    if (x <= -kFull) return kLeft;
    if (leansUp && x > 0) return kUp + kRight;
    if (y <= -kFull) return kDown;
    if (leansUp && x < 0) return kUp + kLeft;
    if (x >= kFull) return kRight;
    return leansDown && x < 0 ? kDown + kLeft : kDown;
}

Direction GetDirectionWithVector(Vec2 vector) {
    for (const Direction direction : {Direction::Up, Direction::Left, Direction::Right}) {
        if (NearlyEqual(vector, GetVectorWithDirection(direction))) return direction;
    }
    // Diagonals such as (1, 1) match none of the three and end here too.
    return Direction::Down;
}

Vec2 GetVectorWithDirection(Direction direction) {
    switch (direction) {
        case Direction::Left: return kLeft;
        case Direction::Right: return kRight;
        case Direction::Up: return kUp;
        default: return kDown;
    }
}

bool PointAlreadyPassed(Vec2 direction, Vec2 a, Vec2 b) {
    // Without this, a tiny leftover movement would count in full, as sign turns it into 1 or -1.
    if (NearlyEqual(direction, Vec2())) return false;
    // An axis without movement is multiplied by 0 and drops out. One passed axis is enough:
    // direction (1, 1) with b - a of (1, -4) is true.
    const Vec2 progress = glm::sign(direction) * (b - a);
    return progress.x > 0 || progress.y > 0;
}

}  // namespace ebrin::Utils
