/*
 * Checks that a Typeface gives the same measures and letter pictures whatever it was asked before.
 * Read collects advances, kernings and coverage, either measuring everything first or drawing each
 * letter at several sizes before measuring it, and the test compares the two results.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "engine/render/text/Font.h"
#include "engine/render/text/Typeface.h"
#include "tests/support/Pictures.h"

namespace ebrin {
namespace {

struct Measures {
    std::vector<float> m_Advances;
    std::vector<float> m_Kernings;
    /// Each letter's size, corner and coverage.
    std::vector<std::tuple<Vec2i, Vec2i, std::vector<std::uint8_t>>> m_Letters;
};

constexpr std::u32string_view kText = U"AV To, Wé!";
constexpr int kSizes[] = {9, 14, 31};

/// Measures every letter and pair, and draws each letter at every size, in one of two orders.
Measures Read(Typeface& face, bool interleaved) {
    Measures measures;
    const auto measure = [&](std::size_t i) {
        measures.m_Advances.push_back(face.Advance(kText[i]));
        measures.m_Kernings.push_back(face.Kerning(kText[i], kText[i + 1]));
    };
    const auto draw = [&](std::size_t i) {
        for (const int size : kSizes) {
            Coverage letter = face.Rasterise(kText[i], size);
            measures.m_Letters.emplace_back(letter.m_Size, letter.m_Corner, std::move(letter.m_Values));
        }
    };
    // The last character serves only as the right half of a pair, which keeps kText[i + 1] in
    // range.
    const std::size_t pairs = kText.size() - 1;
    for (std::size_t i = 0; i < pairs; ++i) {
        // Drawing ends at size 31, so the measuring that follows meets a face last used at another
        // size. The letters are stored in the same order either way.
        if (interleaved) draw(i);
        measure(i);
    }
    if (!interleaved) {
        for (std::size_t i = 0; i < pairs; ++i) draw(i);
    }
    return measures;
}

TEST(Typeface, MeasuresAndDrawsAlikeWhicheverItDidLast) {
    const AssetRef<Font> first = Pictures::SystemFont();
    const AssetRef<Font> second = Pictures::SystemFont();
    const Measures apart = Read(first->Face(), false);
    const Measures mixed = Read(second->Face(), true);
    EXPECT_EQ(mixed.m_Advances, apart.m_Advances);
    EXPECT_EQ(mixed.m_Kernings, apart.m_Kernings);
    EXPECT_TRUE(mixed.m_Letters == apart.m_Letters);
    // Entries 0 and 2 are the first letter at sizes 9 and 31. Were they equal, the size would have
    // had no effect.
    EXPECT_NE(std::get<0>(apart.m_Letters[0]), std::get<0>(apart.m_Letters[2]));
    // Kernings that were all zero would match in any order, so at least one pair has to be drawn
    // together.
    EXPECT_THAT(apart.m_Kernings, testing::Contains(testing::Lt(0.0f)));
}

}  // namespace
}  // namespace ebrin
