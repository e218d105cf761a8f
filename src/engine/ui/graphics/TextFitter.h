#pragma once

#include <optional>
#include <string>

#include "engine/render/text/TextLayout.h"

namespace ebrin {

/// The layouts of one text for the widths and boxes it is asked about, each kept until something changes.
class TextFitter {
public:
    void Set(const std::string& text, const TextStyle& style);

    /// With no line broken.
    const TextLayout& Unwrapped();
    const TextLayout& Wrapped(float width);

    /// In the largest letters that fit, down to half their size.
    const TextLayout& Fitted(Vec2 box, bool wraps);

private:
    TextLayout Shrunk(Vec2 box, bool wraps);

    std::string m_Text;
    TextStyle m_Style;
    std::optional<TextLayout> m_Unwrapped;
    std::optional<TextLayout> m_Wrapped;
    float m_WrappedWidth = 0;
    std::optional<TextLayout> m_Shrunk;
    Vec2 m_ShrunkBox;
};

}  // namespace ebrin
