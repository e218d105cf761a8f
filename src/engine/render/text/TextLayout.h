#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/text/Markup.h"

namespace ebrin {

class DrawList;
class Font;
class Texture;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where the letters go. Lengths are in the caller's own units.
struct TextStyle {
    AssetRef<Font> m_Font;
    float m_Size = 16;
    bool m_Bold = false;
    bool m_Italic = false;
    TextAlign m_Align = TextAlign::Left;
    float m_LineSpacing = 1;
    /// Whether tags are obeyed (see ReadStyledText) or shown.
    bool m_Markup = false;
    /// Longer lines break between words, or inside a word that is longer still.
    float m_WrapWidth = std::numeric_limits<float>::infinity();

    bool operator==(const TextStyle&) const = default;
};

/// What can change without a new layout. The alpha of m_Color fades the outline, the shadow and tagged colours too.
struct TextPaint {
    Color m_Color;
    Color m_OutlineColor = Color::Black();
    float m_OutlineWidth = 0;
    Color m_ShadowColor = Color::Clear();
    Vec2 m_ShadowOffset;
};

/// A text broken into lines. The layout is the same at every scale, while its letters are rasterised at the size they
/// have on the screen. Its origin is the top left corner of the block, so the lines lie below y = 0.
class TextLayout {
public:
    TextLayout() : TextLayout({}, {}) {}
    TextLayout(std::string_view text, const TextStyle& style);

    /// The widest line by the height of all lines. An empty text has one line.
    Vec2 Size() const { return m_Size; }
    int LineCount() const { return static_cast<int>(m_Lines.size()); }

    /// Where the origin goes for the block to be aligned in `box`, which may be smaller or a mere point.
    Vec2 OriginIn(const Rect& box, VerticalAlign vertical) const;

    /// The caret before the character at a byte offset: no width, and the height of its line.
    Rect CaretAt(std::size_t offset) const;

    /// The byte offset of the caret place nearest to a point.
    std::size_t OffsetAt(Vec2 point) const;

    /// One rectangle for each line that holds some of the bytes from `begin` up to `end`.
    std::vector<Rect> SelectionRects(std::size_t begin, std::size_t end) const;

    /// `placement` leads from the layout's space to screen pixels.
    void Draw(DrawList& list, const Affine& placement, const TextPaint& paint) const;

private:
    struct Letter : StyledCharacter {
        /// From the start of its line.
        float m_X = 0;
        float m_Advance = 0;
    };

    struct Line {
        std::size_t m_First = 0;
        std::size_t m_End = 0;
        float m_Left = 0;
        float m_Width = 0;
        float m_Top = 0;
        float m_Baseline = 0;
        float m_Bottom = 0;
    };

    struct Stamp {
        const Texture* m_Texture = nullptr;
        Rect m_Source;
        Rect m_Target;
        std::optional<Color> m_Color;
    };

    /// The letters as pixels, kept for as long as they are drawn at the same size.
    struct Raster {
        float m_Scale = 0;
        float m_OutlineWidth = 0;
        std::uint32_t m_Generation = 0;
        std::vector<Stamp> m_Fill;
        std::vector<Stamp> m_Outline;
    };

    std::size_t FillLine(std::size_t first);
    void AddLine(std::size_t first, std::size_t end);
    float CaretX(const Line& line, std::size_t index) const;
    std::size_t IndexAt(std::size_t offset) const;
    const Raster& RasterAt(float scale, float outlineWidth) const;

    TextStyle m_Style;
    std::size_t m_ByteCount = 0;
    std::vector<Letter> m_Letters;
    std::vector<Line> m_Lines;
    Vec2 m_Size;
    mutable Raster m_Raster;
};

}  // namespace ebrin
