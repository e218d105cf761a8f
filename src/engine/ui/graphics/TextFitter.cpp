/*
 * Keeps layouts of one text: unwrapped, wrapped to a width, or shrunk to a box. Fitted tries full
 * size first and calls Shrunk only when that overflows. The returned references point into the
 * kept layouts, so they hold only until Set, or a request for another width or box, replaces them.
 */
#include "engine/ui/graphics/TextFitter.h"

#include "engine/core/Strings.h"

namespace ebrin {
namespace {

constexpr float kSmallestFit = 0.5f;
constexpr float kFitStep = 0.05f;

/// A box made for its text must hold it in spite of rounding errors.
constexpr float kFitTolerance = 0.5f;

bool FitsIn(const TextLayout& layout, Vec2 box) {
    const Vec2 excess = layout.Size() - box;
    // Height is not held against a single line; only its width can make it fail.
    return excess.x <= kFitTolerance && (excess.y <= kFitTolerance || layout.LineCount() == 1);
}

}  // namespace

void TextFitter::Set(const std::string& text, const TextStyle& style) {
    if (text == m_Text && style == m_Style) return;
    m_Text = text;
    m_Style = style;
    m_Unwrapped = m_Wrapped = m_Shrunk = std::nullopt;
}

const TextLayout& TextFitter::Unwrapped() {
    if (!m_Unwrapped) m_Unwrapped.emplace(m_Text, m_Style);
    return *m_Unwrapped;
}

const TextLayout& TextFitter::Wrapped(float width) {
    if (Unwrapped().Size().x <= width + kFitTolerance) return Unwrapped();
    if (!m_Wrapped || m_WrappedWidth != width) {
        TextStyle style = m_Style;
        style.m_WrapWidth = m_WrappedWidth = width;
        m_Wrapped.emplace(m_Text, style);
    }
    return *m_Wrapped;
}

const TextLayout& TextFitter::Fitted(Vec2 box, bool wraps) {
    const TextLayout& fullSize = wraps ? Wrapped(box.x) : Unwrapped();
    if (FitsIn(fullSize, box)) return fullSize;
    if (!m_Shrunk || m_ShrunkBox != box) {
        m_ShrunkBox = box;
        m_Shrunk = Shrunk(box, wraps);
    }
    return *m_Shrunk;
}

TextLayout TextFitter::Shrunk(Vec2 box, bool wraps) {
    TextStyle style = m_Style;
    if (wraps) style.m_WrapWidth = box.x;

    // Smaller letters read better than a word cut in two.
    const float longestWord = TextLayout(ReplaceAll(m_Text, " ", "\n"), m_Style).Size().x;
    // Full size has already failed, so the search starts at 0.95 or lower. A box 60 wide and a
    // longest word of 100 give 0.6, then 0.55 and 0.5.
    for (float scale = std::clamp(box.x / longestWord, kSmallestFit, 1 - kFitStep);; scale -= kFitStep) {
        style.m_Size = m_Style.m_Size * scale;
        TextLayout layout(m_Text, style);
        // The half step ends the search near 0.5 despite rounding, and that last layout is
        // returned even if it overflows.
        if (FitsIn(layout, box) || scale < kSmallestFit + kFitStep / 2) return layout;
    }
}

}  // namespace ebrin
