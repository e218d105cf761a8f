#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {

/// Turns draw lists into pixels through an SDL renderer, and keeps that renderer's copies of the textures.
class GraphicsDevice {
public:
    /// The renderer must outlive the device.
    explicit GraphicsDevice(SDL_Renderer& renderer);

    /// Clears to black first.
    void Draw(const DrawList& list);

    /// What Draw has drawn. Call it before the picture is presented.
    Bitmap ReadPixels() const;

private:
    struct Upload {
        std::weak_ptr<const Texture> m_Owner;
        SdlPointer<SDL_Texture> m_Picture;
        /// White in the picture's shape. Made only for textures that are drawn as silhouettes.
        SdlPointer<SDL_Texture> m_Silhouette;
    };

    SDL_Texture* Prepare(const Texture& texture, bool silhouette);
    void CopyQuads(std::span<const DrawList::Quad> quads, SDL_Texture* texture, Vec2 textureSize);
    void DrawQuads(std::span<const DrawList::Quad> quads, SDL_Texture* texture, Vec2 textureSize);
    void DrawTriangles(std::span<const DrawList::Triangle> triangles, SDL_Texture* texture, Vec2 textureSize);

    SDL_Renderer* m_Renderer;
    bool m_IsSoftware = false;
    float m_Height = 0;
    std::unordered_map<const Texture*, Upload> m_Uploads;
    std::vector<SDL_Vertex> m_Vertices;
};

}  // namespace ebrin
