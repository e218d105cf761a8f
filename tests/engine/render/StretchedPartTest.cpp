/*
 * Compares StretchPart, which makes only a part of a stretched picture, with the same part cut out
 * of SDL's stretch of the whole. Noise gives the source, WholeStretch the expected surface, and
 * the test compares both byte by byte, row by row, with linear and nearest sampling.
 */
#include <cstring>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/backend/StretchedPart.h"

namespace ebrin {
namespace {

Bitmap Noise(Vec2i size) {
    Bitmap bitmap(size);
    // The seed comes from the size alone, so a case meets the same noise in each run: 9 x 7 is
    // seeded with 1186.
    std::mt19937 random(static_cast<std::uint32_t>(size.x * 131 + size.y));
    std::uniform_int_distribution<int> level(0, 255);
    for (Pixel& pixel : bitmap.Pixels()) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
            *channel = static_cast<std::uint8_t>(level(random));
    }
    return bitmap;
}

/// What SDL makes of the whole, in the device's format.
SdlPointer<SDL_Surface> WholeStretch(const Bitmap& source, const StretchedPart& part, bool isLinear) {
    const Vec2i size = source.Size();
    // The surface borrows the bitmap's pixels without copying them, so the source has to outlive
    // it. SDL asks for a pointer to mutable data, but the pixels are only read.
    SdlPointer<SDL_Surface> from(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(source.Pixels().data()), size.x,
                                                                    size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
    // SDL stretches between surfaces of the same format, so the conversion to the device's format
    // comes last.
    SdlPointer<SDL_Surface> whole(
        SDL_CreateRGBSurfaceWithFormat(0, part.m_Size.x, part.m_Size.y, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Rect to{0, 0, part.m_Size.x, part.m_Size.y};
    // An ASSERT would need a function that returns nothing, so a failure is only noted here.
    EXPECT_EQ((isLinear ? SDL_SoftStretchLinear : SDL_SoftStretch)(from.get(), &part.m_Area, whole.get(), &to), 0);
    return SdlPointer<SDL_Surface>(SDL_ConvertSurfaceFormat(whole.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Shrunk and grown, by odd factors, with the edges of the shown part on either side of the source's last centres.
TEST(StretchedPart, GivesThePixelsOfTheWholeStretchCutToThePart) {
    struct Case {
        Vec2i m_Source;
        SDL_Rect m_Area;
        Vec2i m_Size;
        SDL_Rect m_Shown;
    };
    // m_Area of the source is stretched to m_Size, and m_Shown is the cut in that result. The
    // first case shows the middle 1280 x 720 of 1760 x 1000, the sixth widens a single column to
    // 64 pixels, and the last keeps the size.
    const std::vector<Case> cases = {
        {{2024, 1150}, {0, 0, 2024, 1150}, {1760, 1000}, {240, 140, 1280, 720}},
        {{9, 7}, {0, 0, 9, 7}, {26, 20}, {3, 5, 23, 15}},
        {{37, 23}, {4, 2, 29, 19}, {11, 5}, {0, 1, 11, 3}},
        {{13, 17}, {0, 0, 13, 17}, {31, 29}, {30, 0, 1, 29}},
        {{300, 200}, {1, 1, 298, 198}, {299, 201}, {17, 33, 250, 151}},
        {{5, 5}, {2, 0, 1, 5}, {64, 3}, {0, 0, 64, 3}},
        {{64, 48}, {0, 0, 64, 48}, {64, 48}, {7, 9, 40, 30}},
    };
    for (const auto& [sourceSize, area, size, shown] : cases) {
        const Bitmap source = Noise(sourceSize);
        const StretchedPart part{area, size, shown};
        for (const bool isLinear : {true, false}) {
            const SdlPointer<SDL_Surface> whole = WholeStretch(source, part, isLinear);
            ASSERT_NE(whole, nullptr);
            // Twelve spare bytes end each row, so code that takes the row's width for its pitch
            // fails: 23 pixels give a pitch of 104, not 92.
            const int pitch = shown.w * 4 + 12;
            std::vector<std::uint8_t> made(static_cast<std::size_t>(pitch * shown.h));
            StretchPart(source, part, isLinear, made.data(), pitch);
            for (int row = 0; row < shown.h; ++row) {
                // Row 0 of the part lies at row shown.y of the whole, shown.x pixels in. In the
                // second case that is row 5, from byte 12 on.
                const auto* const expected = static_cast<const std::uint8_t*>(whole->pixels) +
                                             static_cast<std::ptrdiff_t>(shown.y + row) * whole->pitch +
                                             static_cast<std::ptrdiff_t>(shown.x) * 4;
                ASSERT_EQ(std::memcmp(&made[static_cast<std::size_t>(row * pitch)], expected,
                                      static_cast<std::size_t>(shown.w) * 4),
                          0)
                    << (isLinear ? "linear, " : "nearest, ") << size.x << " x " << size.y << ", row " << row;
            }
        }
    }
}

}  // namespace
}  // namespace ebrin
