#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 texts by their characters rather than their bytes. A broken sequence reads as one replacement character.

namespace ebrin::Characters {

std::size_t Count(std::string_view text);

/// The whole text when it is no longer than that.
std::string First(std::string_view text, std::size_t count);

/// Accented letters included.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace ebrin::Characters
