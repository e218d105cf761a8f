#pragma once

#include "engine/core/Math.h"

// Angles run anticlockwise from the right.

namespace ebrin::Utils {

float AngleInRad(Vec2 from, Vec2 to);

/// From -180 to 180.
float AngleInDeg(Vec2 from, Vec2 to);

/// From 0 to 360.
float FullAngleInDeg(Vec2 from, Vec2 to);

Vec2 RadianToVector2(float radians);
Vec2 DegreeToVector2(float degrees);

/// Adds or takes off one turn at most.
double NormalizedAngle(double degrees);

/// A range whose `max` is below its `min` wraps past 360.
bool AngleIsInAngleRange(double degrees, double min, double max);

}  // namespace ebrin::Utils
