#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace ebrin {

class Sprite;
class Texture;

/// How a shape is put on the screen.
struct Brush {
    Color m_Color;
    /// From the shape's own space to screen pixels. It may scale, mirror and rotate.
    Affine m_Placement;
    /// Paints m_Color itself wherever the picture is opaque, where otherwise it would tint the picture.
    bool m_Silhouette = false;
};

/// One picture as a list of shapes, back to front, in screen pixels with y up. It needs no device, and holds no
/// texture alive: it is filled and drawn within a frame. Upright rectangles snap to whole pixels; shapes that are
/// transparent, clipped away or not finite are dropped. Text is added by TextLayout::Draw.
class DrawList {
public:
    struct Vertex {
        Vec2 m_Position;
        /// In pixels of the texture.
        Vec2 m_Source;
        Pixel m_Color;

        bool operator==(const Vertex&) const = default;
    };

    struct Quad {
        Rect m_Target;
        /// The texture's pixels at m_Target's two corners: a mirrored picture has them the wrong way round.
        Rect m_Source;
        Pixel m_Color;

        bool operator==(const Quad&) const = default;
    };

    using Triangle = std::array<Vertex, 3>;

    /// A run of batches that the device may keep as one picture, and copy again for as long as they stay the same but
    /// for a move by whole pixels.
    struct Kept {
        /// Whole screen pixels, which may reach beyond the screen: the shapes lie within it.
        Rect m_Area;
        /// Where the picture shows.
        Rect m_Clip;
        std::uint32_t m_FirstBatch = 0;
        std::uint32_t m_EndBatch = 0;

        bool operator==(const Kept&) const = default;
    };

    /// A run of quads or of triangles that the device can draw in one call.
    struct Batch {
        /// Null for plain colour.
        const Texture* m_Texture = nullptr;
        Rect m_Clip;
        bool m_Silhouette = false;
        bool m_IsTriangles = false;
        std::uint32_t m_First = 0;
        std::uint32_t m_Count = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Covers the screen.
    DrawList();

    /// Empties the list for a new picture of the screen, and keeps its memory.
    void Clear();

    /// Until the matching PopClip, only what lies in `area` (screen pixels) and in every earlier clip is drawn.
    void PushClip(const Rect& area);
    void PopClip();
    const Rect& Clip() const { return m_Clips.back(); }

    /// Until EndKept, shapes make one kept picture: they are added within `area`, snapped to whole pixels, instead of
    /// the clip, while only what lies in the clip shows. Kept pictures do not nest, and one with nothing in it is
    /// left out.
    void BeginKept(const Rect& area);
    void EndKept();

    void AddRect(const Rect& target, const Brush& brush);
    void AddLine(Vec2 from, Vec2 to, float width, const Brush& brush);
    void AddTexture(const Texture& texture, const Rect& source, const Rect& target, const Brush& brush);

    /// In screen pixels. `texture` may be null.
    void AddTriangle(const Texture* texture, const Triangle& triangle, bool silhouette = false);

    /// Stretches the sprite's whole frame over `target`.
    void AddSprite(const Sprite& sprite, const Rect& target, const Brush& brush);

    /// Stretches `part` of the frame, in pixels from its bottom left corner, over `target`.
    void AddSpritePart(const Sprite& sprite, const Rect& part, const Rect& target, const Brush& brush);

    /// Nine-slice. A pixel of the border is `pixelSize` long, or less when the borders would not fit.
    void AddSliced(const Sprite& sprite, const Rect& target, float pixelSize, const Brush& brush);

    /// Repeats the sprite from the bottom left corner, each of its pixels `pixelSize` long.
    void AddTiled(const Sprite& sprite, const Rect& target, float pixelSize, const Brush& brush);

    /// A pie slice of what AddSprite would draw, or AddRect for a null sprite. Angles are in turns, clockwise from the
    /// top; `sweep` runs from -1 to 1.
    void AddRadial(const Sprite* sprite, const Rect& target, float start, float sweep, const Brush& brush);

    std::span<const Batch> Batches() const { return m_Batches; }
    std::span<const Quad> Quads() const { return m_Quads; }
    std::span<const Triangle> Triangles() const { return m_Triangles; }
    std::span<const Kept> KeptParts() const { return m_Kept; }

    /// The quick way in for an upright quad that is already on whole screen pixels.
    void AddQuad(const Texture* texture, const Quad& quad, bool silhouette = false);

private:
    void AddPlaced(const Texture* texture, Rect source, const Rect& target, const Brush& brush);
    void Extend(const Texture* texture, bool silhouette, bool isTriangles);

    std::vector<Batch> m_Batches;
    std::vector<Quad> m_Quads;
    std::vector<Triangle> m_Triangles;
    std::vector<Rect> m_Clips;
    std::vector<Kept> m_Kept;
    /// The batches before this one are not extended, so that none reaches into or out of a kept picture.
    std::size_t m_Sealed = 0;
};

/// Halves go up, so that a shape keeps its size wherever it is moved by whole pixels.
inline Vec2 SnapToPixel(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

}  // namespace ebrin
