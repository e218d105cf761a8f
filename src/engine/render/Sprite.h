#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace ebrin {

class Texture;

/// The margins of a sprite that keep their size when it is stretched, in pixels.
struct SpriteBorder {
    float m_Left = 0;
    float m_Bottom = 0;
    float m_Right = 0;
    float m_Top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// How a sprite is cut from its texture.
struct SpriteCut {
    /// The stored pixels, from the texture's bottom left corner.
    Rect m_Region;
    /// The point of the frame that sits on the object's position: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = 16;
    SpriteBorder m_Border;
    /// For a frame whose transparent margins were trimmed off: its size before that. Zero otherwise.
    Vec2 m_FrameSize;
    /// How much was trimmed off on the left and at the bottom.
    Vec2 m_TrimOffset;
};

/// A named frame of a texture. Immutable, and compared by identity.
class Sprite : public Asset {
public:
    Sprite(AssetRef<Texture> texture, const SpriteCut& cut);

    static AssetRef<Sprite> Create(AssetRef<Texture> texture, const SpriteCut& cut, std::string name = {});

    const AssetRef<Texture>& GetTexture() const { return m_Texture; }
    const SpriteCut& Cut() const { return m_Cut; }
    float PixelsPerUnit() const { return m_Cut.m_PixelsPerUnit; }
    const SpriteBorder& Border() const { return m_Cut.m_Border; }

    /// Of the whole frame, trimmed margins included.
    Vec2 PixelSize() const { return m_Cut.m_FrameSize; }

    /// Where the whole frame would lie in the texture. Only Cut().m_Region of it is this sprite's.
    Rect PixelRect() const { return Rect::FromSize(m_Cut.m_Region.m_Min - m_Cut.m_TrimOffset, PixelSize()); }

    /// The whole frame in world units, around the pivot.
    Rect Bounds() const;

    /// A part of the frame, given in pixels from its bottom left corner, as a sprite of its own.
    AssetRef<Sprite> SubSprite(const Rect& part, Vec2 pivot, float pixelsPerUnit) const;

private:
    AssetRef<Texture> m_Texture;
    SpriteCut m_Cut;
};

}  // namespace ebrin
