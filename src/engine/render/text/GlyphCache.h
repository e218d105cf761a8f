#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace ebrin {

class Texture;
class Typeface;

/// One way to draw one letter.
struct GlyphKey {
    char32_t m_Code = 0;
    int m_PixelSize = 0;
    /// How far right of a whole pixel the pen stands, in steps of 1 / Typeface::kOversampling.
    int m_Phase = 0;
    /// In the same steps: how far the shape is grown on every side, to make an outline.
    int m_Growth = 0;
    bool m_Bold = false;
    bool m_Italic = false;

    auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph {
    /// White, with the letter in its alpha. Null for a blank.
    const Texture* m_Texture = nullptr;
    Rect m_Source;
    /// The bottom left corner, from the pen's pixel on the baseline.
    Vec2 m_Offset;
};

/// The letters of every font and size, on shared pages, so that all text is drawn from one texture or very few.
namespace GlyphCache {

/// How much wider a bold letter is, in ems.
constexpr float kBoldWidening = 0.045f;
constexpr int kLargestPixelSize = 200;
constexpr int kLargestGrowth = 32;

const Glyph& Find(Typeface& typeface, const GlyphKey& key);

/// Changes whenever the glyphs given out so far become void.
std::uint32_t Generation();

/// Starts afresh if the cache has grown large. Only between frames.
void Trim();

}  // namespace GlyphCache
}  // namespace ebrin
