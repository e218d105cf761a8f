#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace ebrin {

/// Numbers and durations as the player reads them: a decimal point and no grouping, in every language.
namespace Format {

/// The fewest digits that read back as the same float: "0.1", "150".
std::string Shortest(float value);

/// At most seven significant digits, and the form "1E+07" from there on.
std::string General(float value);

/// "42.50". Halves round away from zero, and what rounds to zero has no sign.
std::string Fixed(double value, int decimals);

/// Replaces "hh", "mm" and "ss" in the pattern by those fields of the duration: Span(3725, "mm:ss") is "02:05".
/// Fields are truncated, hours wrap at a day, and the sign is dropped.
std::string Span(double seconds, std::string_view pattern);

}  // namespace Format

namespace Utils {

/// "1d 1h 1m 1.5s". Under a day it starts with a blank, but for "0s".
std::string PrettySeconds(float seconds);

std::string DebugVector3(Vec3 vector);

}  // namespace Utils

}  // namespace ebrin
