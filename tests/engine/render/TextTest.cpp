/*
 * Follows text from its markup through layout to the quads of a DrawList. ReadStyledText yields
 * characters with their styles, TextLayout breaks them into lines and maps between byte offsets
 * and places, and Draw takes its letters from the shared GlyphCache. Layouts without a font have
 * fixed letter sizes, so their measures can be checked exactly, while the tests that rasterise use
 * a system font.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/TextLayout.h"
#include "tests/support/Pictures.h"

namespace ebrin {
namespace {

std::u32string Shown(std::string_view text, bool markup = true) {
    std::u32string shown;
    for (const auto& character : ReadStyledText(text, {10}, markup)) shown += character.m_Code;
    return shown;
}

/// Without a font every letter of this style is 5 wide and every line 12 high.
TextStyle WrappedAt(float width, TextAlign align = TextAlign::Left) {
    return {.m_Size = 10, .m_Align = align, .m_WrapWidth = width};
}

TEST(Markup, ObeysSoundTagsAndShowsTheRest) {
    EXPECT_EQ(Shown("<b>é</b> <color=red>x"), U"é x");
    EXPECT_EQ(Shown("<b>x</b>", false), U"<b>x</b>");
    // A closing tag without an opening one, values that cannot be read and unfinished tags all
    // stay in the text.
    EXPECT_EQ(Shown("a</b><color=#zz><size=nan><<i"), U"a</b><color=#zz><size=nan><<i");
    // Each byte that fits no UTF-8 sequence becomes one replacement character, so the cut-off pair
    // at the end gives two. The bracket after the lone lead byte survives.
    EXPECT_EQ(Shown("a\xC3(\xFF\xE2\x82"), U"a\uFFFD(\uFFFD\uFFFD\uFFFD");

    // The huge size ends up as 40. Closing a tag brings back what held before it: c is red again
    // at size 10, and d has no colour set by a tag.
    const auto text =
        ReadStyledText("<color=#ff0000><size=1e9>a<color=\"white\">b</color></size>c</color>d", {10}, true);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].m_Style.m_Size, 40);
    EXPECT_EQ(text[1].m_Style.m_Color, Color::White());
    EXPECT_EQ(text[2].m_Style.m_Color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text[2].m_Style.m_Size, 10);
    EXPECT_EQ(text[3].m_Style.m_Color, std::nullopt);
}

TEST(TextLayout, BreaksBetweenWordsAndInsideLongOnes) {
    // Five letters fit into 25. The space at which a line breaks adds no width, a long word of 11
    // letters splits into 5, 5 and 1, and a final line break opens one more empty line.
    const std::pair<const char*, Vec2> cases[] = {
        {"", {0, 12}}, {"ab cd", {25, 12}}, {"abc def", {15, 24}}, {"abcdefghijk", {25, 36}}, {"a\n\nbc\n", {10, 48}}};
    for (const auto& [text, size] : cases) EXPECT_EQ(TextLayout(text, WrappedAt(25)).Size(), size) << text;
    // Even with no room at all a line takes one letter, so the layout does not run on forever.
    EXPECT_EQ(TextLayout("abc", WrappedAt(-1)).LineCount(), 3);
}

TEST(TextLayout, FindsCaretsByByteOffsetAndBack) {
    const TextLayout layout("abcd éf", WrappedAt(25, TextAlign::Right));
    // Offsets count bytes, and é takes two, so 7 stands before the f. The widest line, "abcd", is
    // 20 wide without its space, so "éf" spans 10 to 20 and the f starts at 15.
    EXPECT_EQ(layout.CaretAt(7), (Rect{{15, -24}, {15, -12}}));
    for (const std::size_t offset : {0, 2, 4, 5, 7, 8})
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    // A point far off is drawn to the nearest line, here the first, and to its end before the
    // space.
    EXPECT_EQ(layout.OffsetAt({500, 500}), 4u);
    EXPECT_EQ(layout.SelectionRects(3, 7), (std::vector<Rect>{{{15, -12}, {25, 0}}, {{10, -24}, {15, -12}}}));
}

TEST(TextLayout, RasterisesAtTheSizeOnScreenIntoOneBatch) {
    const TextLayout layout("H<b>H</b>", {.m_Font = Pictures::SystemFont(), .m_Size = 10, .m_Markup = true});
    DrawList list;
    for (const float scale : {1.0f, 6.0f}) layout.Draw(list, {{scale, 0}, {0, scale}, {100.3f, 200.6f}}, {});
    ASSERT_EQ(list.Quads().size(), 4u);
    EXPECT_EQ(list.Batches().size(), 1u);
    // Equal sizes mean one texel for each pixel, so the letters were rasterised at their size on
    // screen and not stretched.
    for (const auto& quad : list.Quads()) EXPECT_EQ(quad.m_Target.Size(), quad.m_Source.Size());
    // Heights are whole pixels, and a rounding error in the small letter grows sixfold.
    EXPECT_NEAR(list.Quads()[2].m_Target.Size().y, list.Quads()[0].m_Target.Size().y * 6, 6);
}

// As a name or a message from a server may hold them.
TEST(TextLayout, ShowsNoControlCharacter) {
    const AssetRef<Font> font = Pictures::SystemFont();
    const auto drawn = [&](std::string_view text) {
        const TextLayout layout(text, {.m_Font = font, .m_Size = 20});
        DrawList list;
        layout.Draw(list, {.m_Origin{0, 500}}, {});
        return std::pair(list.Quads().size(), layout.Size().x);
    };
    using namespace std::string_view_literals;
    // NUL, escape, delete, next line and the last C1 control. Only the kerning of the pair around it is lost.
    const auto [letters, width] = drawn("ab");
    // The suffix keeps the NUL inside the text. Octal escapes end after three digits, whereas a
    // hexadecimal one would swallow the b that follows.
    for (const std::string_view text : {"a\0b"sv, "a\033b"sv, "a\177b"sv, "a\302\205b"sv, "a\302\237b"sv}) {
        EXPECT_EQ(drawn(text).first, letters) << text.size();
        EXPECT_NEAR(drawn(text).second, width, 0.5) << text.size();
    }
}

TEST(TextLayout, DrawsAgainAfterTheCacheWasDropped) {
    const TextLayout layout("WM@QO%&", {.m_Font = Pictures::SystemFont(), .m_Size = 1});
    const std::uint32_t generation = GlyphCache::Generation();
    DrawList list;
    const auto drawAt = [&](float scale) {
        list.Clear();
        layout.Draw(list, {{scale, 0}, {0, scale}, {0, 500}}, {});
    };
    float scale = 201;
    // Each new scale asks for letters of another size until a Trim drops the cache. The list then
    // still holds the last quads drawn before the drop, and the limit of 100 ends the loop if no
    // drop comes.
    for (; GlyphCache::Generation() == generation && scale > 100; GlyphCache::Trim()) drawAt(--scale);
    ASSERT_NE(GlyphCache::Generation(), generation);
    const Rect stale = list.Quads().back().m_Source;
    drawAt(scale);
    // At the same scale the letter must be looked up anew. A remembered place would give the stale
    // rectangle again.
    EXPECT_NE(list.Quads().back().m_Source, stale);
}

TEST(TextLayout, SurvivesAnyText) {
    EXPECT_THROW(Font::FromBytes({1, 2, 3}), std::runtime_error);
    Font::SetDefault(Pictures::SystemFont());
    // The two halves of a four-byte character make sense only when they land side by side. The
    // last entry is a string of one NUL, which a plain literal could not give.
    const std::string pieces[] = {"<",  ">", "<b>",      "</i>",     "<size=",   "300%", "1e-40",
                                  "\n", " ", "\xF0\x9F", "\x98\x80", "\xCC\x81", "j",    {'\0'}};
    DrawList list;
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i) text += pieces[Random::Int(0, static_cast<int>(std::size(pieces)))];
        const TextLayout layout(text, {.m_Markup = true, .m_WrapWidth = 30});
        layout.Draw(list, {.m_Origin{50, 500}}, {.m_OutlineWidth = 1});
        // The offset goes up to 39 while a text may have only 12 bytes, so carets past the end are
        // asked for as well.
        EXPECT_LE(layout.OffsetAt(layout.CaretAt(round % 40).Center()), text.size());
    }
}

}  // namespace
}  // namespace ebrin
