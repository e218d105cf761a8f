/*
 * Answers from the frozen time if there is one, otherwise from the system. Freezing sets the
 * instant and the offset together, so local time follows from both.
 */
#include "engine/core/WallClock.h"

#include <ctime>
#include <optional>

#include "engine/core/ProcessState.h"

namespace ebrin::WallClock {
namespace {

struct FrozenTime {
    TimePoint m_Utc;
    std::chrono::minutes m_LocalOffset;
};

std::optional<FrozenTime> frozen;
ON_PROCESS_RESET(frozen.reset());

}  // namespace

TimePoint UtcNow() {
    return frozen ? frozen->m_Utc : std::chrono::system_clock::now();
}

std::chrono::minutes LocalOffset() {
    if (frozen) return frozen->m_LocalOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included: 7200 gives 120.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

void Freeze(TimePoint utc, std::chrono::minutes localOffset) {
    frozen = {utc, localOffset};
}

}  // namespace ebrin::WallClock
