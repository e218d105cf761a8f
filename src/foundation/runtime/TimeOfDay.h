#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/WallClock.h"

namespace ebrin::Utils {

/// The seconds since that day's midnight.
inline std::uint32_t GetSecondsFromDateTime(WallClock::TimePoint time) {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(floor<seconds>(time - floor<days>(time)).count());
}

/// In local time, that long after today's midnight.
inline WallClock::TimePoint GetDateTimeInTheDayFromSeconds(int seconds) {
    return std::chrono::floor<std::chrono::days>(WallClock::LocalNow()) + std::chrono::seconds(seconds);
}

}  // namespace ebrin::Utils
