#pragma once

#include <cstdint>

/// The frame clock of the current world. It stands still within a frame.
namespace ebrin::Time {

constexpr float kFixedStep = 0.02f;

/// Seconds since the world began.
double Now();

/// The length of this frame, or kFixedStep inside a fixed step. A stall counts as a third of a second at most.
float Delta();

/// The length of this frame as it was measured.
float UnscaledDelta();

std::uint64_t FrameCount();

}  // namespace ebrin::Time
