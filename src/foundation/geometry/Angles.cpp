/*
 * Converts between points, angles and unit vectors, and tests angles against ranges that may cross
 * 360.
 */
#include "foundation/geometry/Angles.h"

namespace ebrin::Utils {

namespace {

constexpr float kFullTurn = 360;

}  // namespace

float AngleInRad(Vec2 from, Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

float AngleInDeg(Vec2 from, Vec2 to) {
    return glm::degrees(AngleInRad(from, to));
}

float FullAngleInDeg(Vec2 from, Vec2 to) {
    const float degrees = AngleInDeg(from, to);
    // Only the lower half turn is shifted: -90 becomes 270, while 90 stays.
    return degrees < 0 ? degrees + kFullTurn : degrees;
}

Vec2 RadianToVector2(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec2 DegreeToVector2(float degrees) {
    return RadianToVector2(glm::radians(degrees));
}

double NormalizedAngle(double degrees) {
    // Exactly 360 is kept, and 725 becomes 365, not 5.
    if (degrees > kFullTurn) return degrees - kFullTurn;
    return degrees < 0 ? degrees + kFullTurn : degrees;
}

bool AngleIsInAngleRange(double degrees, double min, double max) {
    if (max < min) {
        // For a range from 350 to 10, an angle of 5 becomes 365 and max becomes 370, so it lies
        // inside; 180 is not moved and stays below min.
        if (degrees < max) degrees += kFullTurn;
        max += kFullTurn;
    }
    return min <= degrees && degrees <= max;
}

}  // namespace ebrin::Utils
