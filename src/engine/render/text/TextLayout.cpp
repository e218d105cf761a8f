/*
 * Turns a text into letters with advances, breaks them into lines, and draws them or answers where
 * a caret goes. The constructor does the whole layout, in units of the text, with y pointing up
 * and the first line's top at 0, so that lines lie at negative heights. Callers speak of byte
 * offsets, which IndexAt turns into letter indexes. Draw takes its pixels from RasterAt, which
 * keeps the stamps of the last scale and outline until either changes or the glyph cache starts
 * afresh.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/DrawList.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/Typeface.h"

namespace ebrin {
namespace {

// The measures of a text that has no font, in ems.
constexpr float kFontlessAdvance = 0.5f;
constexpr float kFontlessAscent = 1;
constexpr float kFontlessLineHeight = 1.2f;

constexpr int kSpacesToATab = 4;

/// A box made as wide as its text must not wrap it over a rounding error. In ems.
constexpr float kWrapTolerance = 0.01f;

/// Larger letters gain nothing from starting between two pixels.
constexpr int kLargestPhasedSize = 32;

/// A font draws these as boxes, if at all. Of them only a tab and a line break take room.
bool IsControl(char32_t code) {
    return code < ' ' || (code >= 0x7F && code <= 0x9F);
}

// A no-break space (0xA0) is not among these, so no line is broken at it.
bool IsBlank(char32_t code) {
    return code <= ' ' || IsControl(code);
}

float AdvanceOf(Typeface* face, const StyledCharacter& character) {
    const char32_t code = character.m_Code;
    if (IsControl(code) && code != '\t') return 0;
    // A tab is measured as a space and then taken four times. Without a font, at size 20, a letter
    // takes 10, a bold one 10.9 and a tab 40.
    const float ems = face ? face->Advance(std::max(code, U' ')) : kFontlessAdvance;
    const float widening = character.m_Style.m_Bold ? GlyphCache::kBoldWidening : 0;
    return (code == '\t' ? ems * kSpacesToATab : ems + widening) * character.m_Style.m_Size;
}

/// How much of the spare room goes before the text.
template <class Align>
float ShareBefore(Align align) {
    // The value of the enumerator decides: 0 puts nothing before the text, 1 half of the room and
    // 2 all of it.
    return static_cast<float>(align) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : m_Style(style), m_ByteCount(text.size()) {
    if (!m_Style.m_Font) m_Style.m_Font = Font::Default();
    // Zero, negative, NaN and infinite sizes all become 0, which keeps the sums below finite.
    if (!(m_Style.m_Size > 0) || std::isinf(m_Style.m_Size)) m_Style.m_Size = 0;

    Typeface* face = m_Style.m_Font ? &m_Style.m_Font->Face() : nullptr;
    for (const auto& character : ReadStyledText(text, {m_Style.m_Size, style.m_Bold, style.m_Italic}, style.m_Markup)) {
        if (face && !m_Letters.empty() && !IsControl(m_Letters.back().m_Code) && !IsControl(character.m_Code)) {
            Letter& previous = m_Letters.back();
            // Kerning goes into the advance of the letter before, so it has to be settled before
            // FillLine adds the advances up.
            previous.m_Advance += face->Kerning(previous.m_Code, character.m_Code) * previous.m_Style.m_Size;
        }
        m_Letters.push_back({character, 0, AdvanceOf(face, character)});
    }

    // FillLine returns at least first + 1, so the loop ends. It also sets the m_X of the letters,
    // which AddLine then reads.
    for (std::size_t first = 0; first < m_Letters.size(); first = m_Lines.back().m_End) AddLine(first, FillLine(first));
    // An empty text, or one that ends in a line break, gets an empty last line for the caret. So
    // m_Lines is never empty, which CaretAt and OffsetAt rely on.
    if (m_Letters.empty() || m_Letters.back().m_Code == '\n') AddLine(m_Letters.size(), m_Letters.size());
    // Waits for all lines, because the widest sets m_Size.x.
    for (Line& line : m_Lines) line.m_Left = (m_Size.x - line.m_Width) * ShareBefore(style.m_Align);
}

/// Places letters from `first` on, and returns where the next line begins.
std::size_t TextLayout::FillLine(std::size_t first) {
    const float room = m_Style.m_WrapWidth + kWrapTolerance * m_Style.m_Size;
    std::size_t wordStart = first;
    float x = 0;
    for (std::size_t index = first; index < m_Letters.size(); ++index) {
        Letter& letter = m_Letters[index];
        letter.m_X = x;
        x += letter.m_Advance;
        if (letter.m_Code == '\n') return index + 1;
        if (IsBlank(letter.m_Code)) {
            // Blanks never start a new line themselves; the next word may begin after them.
            wordStart = index + 1;
        } else if (x > room && index > first) {
            // Breaks before the word, or inside it when it began the line. With advances of 10 and
            // room for 50, "aaa bbb" passes the edge at index 5 and breaks at 4. The first letter
            // stays however wide it is.
            return wordStart > first ? wordStart : index;
        }
    }
    return m_Letters.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    // The blanks at which a line was broken hang over its edge; those that end the text are where a caret goes.
    Line line{first, end};
    // An empty line has no letters to take its height from, so it uses the text's own size.
    float size = first == end ? m_Style.m_Size : 0;
    for (std::size_t index = first; index < end; ++index) {
        const Letter& letter = m_Letters[index];
        size = std::max(size, letter.m_Style.m_Size);
        const float right = letter.m_X + letter.m_Advance;
        if (!IsBlank(letter.m_Code) || (end == m_Letters.size() && right <= m_Style.m_WrapWidth)) line.m_Width = right;
    }

    // A spacing of 1 starts the line at the bottom of the one above. With that one from 0 to -24,
    // a spacing of 1.5 starts it at -36.
    if (!m_Lines.empty()) line.m_Top = glm::mix(m_Lines.back().m_Top, m_Lines.back().m_Bottom, m_Style.m_LineSpacing);
    const Font* font = m_Style.m_Font.get();
    line.m_Baseline = line.m_Top - size * (font ? font->Face().Ascent() : kFontlessAscent);
    line.m_Bottom = line.m_Top - size * (font ? font->Face().LineHeight() : kFontlessLineHeight);
    m_Size = {std::max(m_Size.x, line.m_Width), -line.m_Bottom};
    m_Lines.push_back(line);
}

Vec2 TextLayout::OriginIn(const Rect& box, VerticalAlign vertical) const {
    // Negative when the text is larger than the box; centred text then hangs over both sides
    // equally.
    const Vec2 spare = box.Size() - m_Size;
    return {box.m_Min.x + spare.x * ShareBefore(m_Style.m_Align), box.m_Max.y - spare.y * ShareBefore(vertical)};
}

float TextLayout::CaretX(const Line& line, std::size_t index) const {
    if (index <= line.m_First) return line.m_Left;
    const Letter& before = m_Letters[std::min(index, line.m_End) - 1];
    return line.m_Left + before.m_X + before.m_Advance;
}

std::size_t TextLayout::IndexAt(std::size_t offset) const {
    // The offsets rise from letter to letter, as the search needs. An offset inside a tag or a
    // multi-byte character gives the next letter, and one past the last letter gives the count of
    // letters.
    return std::ranges::lower_bound(m_Letters, offset, {}, &Letter::m_Offset) - m_Letters.begin();
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    const std::size_t index = IndexAt(offset);
    // The last line that starts at or before the index; the first starts at 0, so there is one. At
    // a wrap, the caret goes to the start of the lower line.
    const Line& line = *std::prev(std::ranges::upper_bound(m_Lines, index, {}, &Line::m_First));
    const float x = CaretX(line, index);
    return {{x, line.m_Bottom}, {x, line.m_Top}};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    const auto lastLine = std::prev(m_Lines.end());
    // Lines run downward, so the first whose bottom is not above the point is the one. A point
    // below them all gets the last line.
    const auto line =
        std::find_if(m_Lines.begin(), lastLine, [&](const Line& each) { return point.y >= each.m_Bottom; });
    // The place after a line's last character is the start of the next line.
    const std::size_t last = line == lastLine ? line->m_End : line->m_End - 1;
    // Moves on past each letter whose middle lies left of the point: one from 10 to 18 is passed
    // beyond 14.
    std::size_t index = line->m_First;
    while (index < last && point.x > CaretX(*line, index) + m_Letters[index].m_Advance / 2) ++index;
    return index < m_Letters.size() ? m_Letters[index].m_Offset : m_ByteCount;
}

std::vector<Rect> TextLayout::SelectionRects(std::size_t begin, std::size_t end) const {
    std::vector<Rect> rects;
    for (const Line& line : m_Lines) {
        const std::size_t from = std::max(IndexAt(begin), line.m_First);
        const std::size_t to = std::min(IndexAt(end), line.m_End);
        // A line break has no advance, so a selected empty line gives a rectangle without width.
        if (from < to) rects.push_back({{CaretX(line, from), line.m_Bottom}, {CaretX(line, to), line.m_Top}});
    }
    return rects;
}

const TextLayout::Raster& TextLayout::RasterAt(float scale, float outlineWidth) const {
    const std::uint32_t generation = GlyphCache::Generation();
    // The stamps point to textures of the glyph cache, so they must not outlive its generation.
    if (m_Raster.m_Scale == scale && m_Raster.m_OutlineWidth == outlineWidth && m_Raster.m_Generation == generation) {
        return m_Raster;
    }
    m_Raster = {scale, outlineWidth, generation};

    constexpr int kPhases = Typeface::kOversampling;
    // In steps of a fraction of a pixel, rounded up so that a thin outline does not vanish.
    const int growth = std::min(CeilToInt(outlineWidth * scale * kPhases), GlyphCache::kLargestGrowth);
    for (const Line& line : m_Lines) {
        for (std::size_t index = line.m_First; index < line.m_End; ++index) {
            const Letter& letter = m_Letters[index];
            const CharacterStyle& style = letter.m_Style;
            const int wantedSize = RoundToInt(style.m_Size * scale);
            if (IsBlank(letter.m_Code) || wantedSize < 1) continue;

            GlyphKey key{letter.m_Code, std::min(wantedSize, GlyphCache::kLargestPixelSize), 0, 0, style.m_Bold,
                         style.m_Italic};
            // Letters above the largest cached size are enlarged: a wanted 500 is drawn from 200,
            // stretched by 2.5.
            const float stretch = static_cast<float>(wantedSize) / key.m_PixelSize;
            const Vec2 exactPen = Vec2(line.m_Left + letter.m_X, line.m_Baseline) * scale;
            Vec2 pen = SnapToPixel(exactPen);
            if (wantedSize <= kLargestPhasedSize) {
                // Splits the pen's place into whole pixels and a phase, which is drawn into the
                // glyph itself. With 4 phases, 10.3 becomes 41 steps: pixel 10 and phase 1.
                const int steps = RoundToInt(exactPen.x * kPhases);
                const int wholeSteps = steps / kPhases;
                key.m_Phase = steps % kPhases;
                pen.x = static_cast<float>(wholeSteps);
            }

            const auto stampInto = [&](std::vector<Stamp>& stamps) {
                const Glyph& glyph = GlyphCache::Find(m_Style.m_Font->Face(), key);
                if (!glyph.m_Texture) return;
                const Rect target = Rect::FromSize(SnapToPixel(pen + glyph.m_Offset * stretch),
                                                   SnapToPixel(glyph.m_Source.Size() * stretch));
                stamps.push_back({glyph.m_Texture, glyph.m_Source, target, style.m_Color});
            };
            stampInto(m_Raster.m_Fill);
            // stampInto holds the key by reference, so its second call finds the grown glyph.
            key.m_Growth = growth;
            if (growth > 0) stampInto(m_Raster.m_Outline);
        }
    }
    return m_Raster;
}

void TextLayout::Draw(DrawList& list, const Affine& placement, const TextPaint& paint) const {
    // The longer axis decides the size of the letters, so that neither axis has to enlarge them.
    const float scale = std::max(glm::length(placement.m_Right), glm::length(placement.m_Up));
    if (!m_Style.m_Font || !(scale > 0) || !(paint.m_Color.a > 0)) return;
    // Slanted or outlined letters reach beyond the measured box, so an em is added on every side
    // before text outside the clip is skipped.
    const Vec2 overhang(m_Style.m_Size);
    if (!placement.Bounds({Vec2(0, -m_Size.y) - overhang, Vec2(m_Size.x, 0) + overhang}).Overlaps(list.Clip())) return;

    const Raster& raster = RasterAt(scale, paint.m_OutlineWidth);
    // The stamps already contain the scale; what remains of the placement is a turn, a mirroring
    // or a skew. Without those, plain quads will do.
    const bool isUpright =
        NearlyEqual(placement.m_Right / scale, Vec2(1, 0)) && NearlyEqual(placement.m_Up / scale, Vec2(0, 1));
    const float opacity = Clamp01(paint.m_Color.a);
    const auto faded = [opacity](Color color) { return color.WithAlpha(color.a * opacity); };
    const auto drawPass = [&](const std::vector<Stamp>& stamps, Vec2 origin, Color color, bool obeysTags) {
        const Pixel plain = Pixel::From(color);
        for (const Stamp& stamp : stamps) {
            const bool isTagged = obeysTags && stamp.m_Color;
            if (isUpright) {
                const Rect target{stamp.m_Target.m_Min + origin, stamp.m_Target.m_Max + origin};
                list.AddQuad(stamp.m_Texture,
                             {target, stamp.m_Source, isTagged ? Pixel::From(faded(*stamp.m_Color)) : plain});
            } else {
                list.AddTexture(*stamp.m_Texture, stamp.m_Source, stamp.m_Target,
                                {isTagged ? faded(*stamp.m_Color) : color,
                                 {placement.m_Right / scale, placement.m_Up / scale, origin}});
            }
        }
    };

    // The phases were chosen from a whole pixel, so a fraction here would blur the letters.
    const Vec2 origin = SnapToPixel(placement.m_Origin);
    if (paint.m_ShadowColor.a > 0) {
        // The outline is the larger shape, so where there is one it casts the shadow. Tag colours
        // do not apply to it.
        drawPass(raster.m_Outline.empty() ? raster.m_Fill : raster.m_Outline,
                 origin + SnapToPixel(placement.Vector(paint.m_ShadowOffset)), faded(paint.m_ShadowColor), false);
    }
    // All outlines go before any fill, or the outline of one letter would cover its neighbour.
    drawPass(raster.m_Outline, origin, faded(paint.m_OutlineColor), false);
    drawPass(raster.m_Fill, origin, paint.m_Color, true);
}

}  // namespace ebrin
