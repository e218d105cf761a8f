/*
 * Cuts a painted frame down to the smallest box that holds its pixels of at least half opacity,
 * and snaps those to a given set of colours. The box is stored by its inclusive corners, with rows
 * from the bottom up.
 */
#include "pack/rig/CompressQuad.h"

#include <algorithm>
#include <stdexcept>

namespace ebrin::pack {
namespace {

constexpr std::uint8_t kHalfCovered = 128;

// Compares red, green and blue only, and a tie goes to the earlier colour. The list must not be
// empty.
Pixel NearestColor(Pixel pixel, std::span<const Pixel> colors) {
    return std::ranges::min(colors, {}, [&](Pixel color) {
        const Vec3 gap(color.r - pixel.r, color.g - pixel.g, color.b - pixel.b);
        return glm::dot(gap, gap);
    });
}

}  // namespace

CompressedPlayerTextureQuad CompressQuad(const Bitmap& frame, std::span<const Pixel> colors) {
    constexpr int kSide = CompressedPlayerTexture::kFrameSide;
    if (frame.Size() != Vec2i(kSide))
        throw std::runtime_error("the viewBox and the scale do not give the compositor's frame");
    const auto at = [&](int x, int y) { return frame.At(x, kSide - 1 - y); };

    // The box starts inside out, so the first pixel sets both corners, and a high of -1 afterwards
    // means that there was none.
    Vec2i low(kSide);
    Vec2i high(-1);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (at(x, y).a < kHalfCovered) continue;
            low = glm::min(low, Vec2i(x, y));
            high = glm::max(high, Vec2i(x, y));
        }
    }
    // Even an empty quad counts in the size of a strip, so it goes where it adds least.
    if (high.x < 0) low = high = CompressedPlayerTexture::kLowerPivot;

    const glm::vec<2, std::uint8_t> first(low), last(high);
    CompressedPlayerTextureQuad quad{first.x, first.y, last.x, last.y};
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x)
            quad.m_Pixels.push_back(at(x, y).a < kHalfCovered ? Pixel() : NearestColor(at(x, y), colors));
    }
    return quad;
}

}  // namespace ebrin::pack
