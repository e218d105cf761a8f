#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace ebrin {

struct CharacterStyle {
    float m_Size = 0;
    bool m_Bold = false;
    bool m_Italic = false;
    /// Set by a colour tag.
    std::optional<Color> m_Color;
};

struct StyledCharacter {
    char32_t m_Code = 0;
    /// Where it begins in the text, in bytes.
    std::size_t m_Offset = 0;
    CharacterStyle m_Style;
};

/// Decodes UTF-8; each byte that is not valid gives U+FFFD. With `markup`, the tags <b>, <i>, <color=#rrggbb[aa]> or
/// <color=name>, and <size=N> or <size=N%> apply up to their closing tags. Anything else stays as it was written.
std::vector<StyledCharacter> ReadStyledText(std::string_view text, const CharacterStyle& base, bool markup);

}  // namespace ebrin
