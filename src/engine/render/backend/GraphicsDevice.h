#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/backend/FittedCopies.h"
#include "engine/render/backend/OpacityMask.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {

/// Turns draw lists into pixels through an SDL renderer, and keeps that renderer's copies of the textures.
class GraphicsDevice {
public:
    /// The renderer must outlive the device.
    explicit GraphicsDevice(SDL_Renderer& renderer);

    /// Clears to black first, unless the list begins by covering the screen.
    void Draw(const DrawList& list);

    /// What Draw has drawn. Call it before the picture is presented.
    Bitmap ReadPixels() const;

private:
    /// The copies of a texture: itself, white in its shape, and black in its shape. The last two are made only for
    /// textures that are drawn so.
    enum class Tone { Picture, Silhouette, Shade };

    struct Upload {
        std::weak_ptr<const Texture> m_Owner;
        std::array<SdlPointer<SDL_Texture>, 3> m_Copies;
        /// Of the picture, once it has its copy.
        OpacityMask m_Opacity;
        /// For the software renderer.
        FittedCopies m_Fitted;
        int m_FramesUndrawn = 0;
    };

    SDL_Texture* Prepare(const Texture& texture, Tone tone);
    void CopyQuads(std::span<const DrawList::Quad> quads, const Texture& source, SDL_Texture* tinted, const Rect& clip,
                   Vec2 textureSize);
    void FillQuads(std::span<const DrawList::Quad> quads);
    void DrawQuads(std::span<const DrawList::Quad> quads, SDL_Texture* texture, Vec2 textureSize);
    void DrawTriangles(std::span<const DrawList::Triangle> triangles, SDL_Texture* texture, Vec2 textureSize);

    SDL_Renderer* m_Renderer;
    bool m_IsSoftware = false;
    float m_Height = 0;
    std::unordered_map<const Texture*, Upload> m_Uploads;
    std::vector<SDL_Vertex> m_Vertices;
};

}  // namespace ebrin
