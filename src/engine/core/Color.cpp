/*
 * Reads a color through one 32-bit number, with red in the top byte.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace ebrin {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Six digits carry no alpha, so an opaque one is appended: 0x336699 becomes 0x336699FF.
    if (text.size() == 7) rgba = rgba << 8 | 0xFF;

    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace ebrin
