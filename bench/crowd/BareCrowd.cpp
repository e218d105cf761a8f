/*
 * Draws the baseline crowd with plain SDL copies. The constructor uploads one atlas and makes the
 * walkers; Frame then moves and sorts them, lays the ground and puts each walker's figure, bars
 * and letters on top. Nothing but the order of the copies decides what covers what.
 */
#include "bench/crowd/BareCrowd.h"

#include <random>

namespace ebrin {
namespace {

constexpr Vec2i kAtlas{128, 64};
constexpr SDL_Rect kFigureArea{0, 0, kFigure, kFigure};
constexpr SDL_Rect kTileArea{kFigure, 0, kCrowdUnit, kCrowdUnit};

}  // namespace

Bitmap PaintCrowdAtlas() {
    Bitmap atlas(kAtlas, {60, 120, 60, 255});
    for (int row = 0; row < kFigure; ++row) {
        for (int column = 0; column < kFigure; ++column) {
            // The circle has radius 32 around (32, 32): the corner pixel (0, 0) is about 45 away
            // and stays outside.
            const bool inside = glm::distance(Vec2(column, row), Vec2(kFigure / 2.0f)) < kFigure / 2.0f;
            atlas.At(column, row) = inside ? Pixel{200, 160, 120, 255} : Pixel{};
        }
    }
    return atlas;
}

std::vector<Walker> MakeWalkers(std::size_t count) {
    // A default-constructed engine starts from the standard's fixed seed, which is what makes the
    // crowd repeatable.
    std::minstd_rand random;
    const auto share = [&] { return std::uniform_real_distribution<float>()(random); };
    std::vector<Walker> walkers(count);
    // A step lies between -2 and 2 pixels per frame on each axis: a share of 0.75 gives 0.75 * 4 -
    // 2 = 1.
    for (Walker& walker : walkers)
        walker = {Vec2{share(), share()} * Vec2(kCrowdScreen), Vec2{share(), share()} * 4.0f - 2.0f};
    return walkers;
}

BareCrowd::BareCrowd(SDL_Renderer& renderer, std::size_t count) : m_Renderer(&renderer), m_Walkers(MakeWalkers(count)) {
    m_Atlas.reset(SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kAtlas.x, kAtlas.y));
    SDL_UpdateTexture(m_Atlas.get(), nullptr, PaintCrowdAtlas().Pixels().data(), kAtlas.x * sizeof(Pixel));
    SDL_SetTextureBlendMode(m_Atlas.get(), SDL_BLENDMODE_BLEND);
}

void BareCrowd::Frame() {
    for (Walker& walker : m_Walkers) walker.Walk();
    // Walkers further down the screen have a larger y, are drawn later and so stand in front.
    std::ranges::sort(m_Walkers, {}, [](const Walker& walker) { return walker.m_Position.y; });

    SDL_RenderClear(m_Renderer);
    // 1280 x 720 in steps of 40 makes 32 columns and 18 rows, 576 copies without a remainder.
    for (int y = 0; y < kCrowdScreen.y; y += kCrowdUnit) {
        for (int x = 0; x < kCrowdScreen.x; x += kCrowdUnit) Copy(kTileArea, {x, y}, Vec2i(kCrowdUnit));
    }
    for (const Walker& walker : m_Walkers) {
        const Vec2i at = walker.m_Position;
        Copy(kFigureArea, at - kFigure / 2, Vec2i(kFigure));
        for (const int width : {kBar.x, kBar.x / 2})
            Copy(kTileArea, at - Vec2i(kBar.x / 2, kCrowdUnit), {width, kBar.y});
        // About the sizes that the engine's letters have: first their outlines, then the letters.
        for (const Vec2i& size : {Vec2i(12, 13), Vec2i(8, 9)}) {
            for (int letter = 0; letter < std::ssize(kWalkerName); ++letter) {
                // Eight letters, 8 pixels apart, span 64 pixels, so starting at -32 centres the
                // name over the walker.
                Copy({0, 0, size.x, size.y}, at + Vec2i(letter * 8 - 32, -55), size);
            }
        }
    }
}

void BareCrowd::Copy(const SDL_Rect& source, Vec2i corner, Vec2i size) {
    const SDL_Rect target{corner.x, corner.y, size.x, size.y};
    SDL_RenderCopy(m_Renderer, m_Atlas.get(), &source, &target);
}

}  // namespace ebrin
