#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// The game's random source: seedable, for the main thread, and not for secrets.
namespace ebrin::Random {

void Seed(std::uint32_t seed);

/// From `min` up to but without `end`; `min` when that leaves nothing.
int Int(int min, int end);

float Float(float min = 0, float max = 1);

Vec2 InsideUnitCircle();

}  // namespace ebrin::Random
