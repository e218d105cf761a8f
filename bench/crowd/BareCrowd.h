#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {

inline constexpr Vec2i kCrowdScreen{1280, 720};
inline constexpr int kCrowdUnit = 40;
inline constexpr int kFigure = 64;
inline constexpr Vec2i kBar{40, 4};
inline constexpr std::string_view kWalkerName = "Wanderer";

/// A figure, and to its right a tile whose pixels also serve for the bars.
Bitmap PaintCrowdAtlas();

/// Wraps around the screen. Positions are in pixels.
struct Walker {
    Vec2 m_Position;
    Vec2 m_Step;

    Vec2 Walk() { return m_Position = glm::mod(m_Position + m_Step, Vec2(kCrowdScreen)); }
};

/// The same walkers for the same count, in every run.
std::vector<Walker> MakeWalkers(std::size_t count);

/// A moving, y-sorted crowd with names and health bars over tiled ground, as a bare SDL loop that copies the shapes
/// from one atlas: what the engine's frame is measured against.
class BareCrowd {
public:
    BareCrowd(SDL_Renderer& renderer, std::size_t count);

    void Frame();

private:
    void Copy(const SDL_Rect& source, Vec2i corner, Vec2i size);

    SDL_Renderer* m_Renderer;
    SdlPointer<SDL_Texture> m_Atlas;
    std::vector<Walker> m_Walkers;
};

}  // namespace ebrin
