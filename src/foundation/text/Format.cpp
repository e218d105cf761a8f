/*
 * Writes numbers and durations as text through fmt, whose plain format ignores the locale. Values
 * that are not finite become names before fmt sees them, and both duration texts share one split
 * into days and a rest.
 */
#include "foundation/text/Format.h"

#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace ebrin {

namespace {

std::string NameOfNonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

struct DurationFields {
    std::int64_t m_Days;
    std::chrono::hh_mm_ss<std::chrono::milliseconds> m_Rest;
};

// Rounds to whole milliseconds before splitting, so 1.9996 seconds becomes 2000 ms and reads as 2
// seconds, not 1. For 90061.5 seconds the result is 1 day and a rest of 1 h, 1 min, 1 s and 500
// ms.
DurationFields SplitDuration(double seconds) {
    const std::chrono::milliseconds whole(TruncateToInt<std::int64_t>(std::round(seconds * 1000)));
    constexpr std::chrono::days kDay(1);
    return {whole / kDay, std::chrono::hh_mm_ss(whole % kDay)};
}

}  // namespace

std::string Format::Shortest(float value) {
    return std::isfinite(value) ? ReplaceAll(fmt::format("{}", value), "e", "E") : NameOfNonFinite(value);
}

std::string Format::General(float value) {
    // Negative zero equals 0 too, and would otherwise be written as "-0".
    if (value == 0) return "0";
    return std::isfinite(value) ? fmt::format("{:.7G}", value) : NameOfNonFinite(value);
}

std::string Format::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return NameOfNonFinite(value);
    const double scale = std::pow(10.0, decimals);
    // Rounds before fmt does, because fmt would write 2.5 without decimals as "2", where
    // std::round gives 3. The result can be a negative zero, as for -0.001 with two decimals, so
    // the next line swaps in 0.0.
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Format::Span(double seconds, std::string_view pattern) {
    // The days are left out here: 90000 seconds is 25 hours, and "hh" becomes "01".
    const auto time = SplitDuration(std::abs(seconds)).m_Rest;
    std::string text = ReplaceAll(std::string(pattern), "hh", fmt::format("{:02}", time.hours().count()));
    text = ReplaceAll(std::move(text), "mm", fmt::format("{:02}", time.minutes().count()));
    return ReplaceAll(std::move(text), "ss", fmt::format("{:02}", time.seconds().count()));
}

std::string Utils::PrettySeconds(float seconds) {
    const auto [days, time] = SplitDuration(std::max(seconds, 0.0f));
    std::string text;
    if (days > 0) text += fmt::format("{}d", days);
    if (time.hours().count() > 0) text += fmt::format(" {}h", time.hours().count());
    if (time.minutes().count() > 0) text += fmt::format(" {}m", time.minutes().count());
    if (time.subseconds().count() > 0) {
        // The division keeps the tenths and drops the rest: 1.55 seconds has 550 ms and gives
        // "1.5s", while 1.05 gives "1.0s".
        text += fmt::format(" {}.{}s", time.seconds().count(), time.subseconds().count() / 100);
    } else if (time.seconds().count() > 0) {
        text += fmt::format(" {}s", time.seconds().count());
    }
    return text.empty() ? "0s" : text;
}

std::string Utils::DebugVector3(Vec3 vector) {
    return fmt::format("( X {} ; Y {} ; Z {})", Format::General(vector.x), Format::General(vector.y),
                       Format::General(vector.z));
}

}  // namespace ebrin
