#pragma once

#include <chrono>

/// The date and the time of day, which a test can freeze and move.
namespace ebrin::WallClock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint UtcNow();

/// What to add to UTC to get the local time.
std::chrono::minutes LocalOffset();

inline TimePoint LocalNow() {
    return UtcNow() + LocalOffset();
}

inline double SecondsSince(TimePoint utc) {
    return std::chrono::duration<double>(UtcNow() - utc).count();
}

/// Stops the clock at that time, until it is frozen again or the process state is reset.
void Freeze(TimePoint utc, std::chrono::minutes localOffset = {});

}  // namespace ebrin::WallClock
