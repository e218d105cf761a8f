#pragma once

#include <string>
#include <string_view>

namespace ebrin::pack {

constexpr std::string_view kPlanEnding = ".plan";

/// Turns a land drawn in rows of characters into the scene source of one object: its tiles, where one can walk, and
/// what grows on it. Throws a SourceError. See docs/maps.md.
std::string ExpandPlan(const std::string& file, const std::string& text);

}  // namespace ebrin::pack
