#pragma once

#include <algorithm>
#include <string_view>

/// Steps through UTF-8 by its lead bytes alone, which is safe on any input.
namespace ebrin::Utf8 {

constexpr bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

constexpr std::size_t Count(std::string_view text) {
    return std::ranges::count_if(text, StartsCharacter);
}

/// The whole text when it is no longer than that.
constexpr std::string_view First(std::string_view text, std::size_t characters) {
    const auto end = std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && characters-- == 0; });
    return {text.begin(), end};
}

}  // namespace ebrin::Utf8
