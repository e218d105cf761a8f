#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "pack/Settings.h"

namespace ebrin::pack {

/// How a picture becomes a sprite. Lengths are in the units of the source, so a finer scale changes no size.
struct SpriteSettings {
    /// Pixels for each unit of the source.
    float m_Scale = 1;
    float m_UnitsPerWorldUnit = 100;
    Vec2 m_Pivot{0.5f, 0.5f};
    SpriteBorder m_Border;
    TextureFilter m_Filter = TextureFilter::Linear;
    /// The sprites of a bundle share their textures when they agree on this and on the filter.
    std::string m_Atlas;
    /// Its texture is stored in 256 colours, which suits flat art but not gradients.
    bool m_Indexed = false;

    /// Reads scale, ppu, pivot, border, filter, atlas and indexed. Throws on a bad value.
    static SpriteSettings From(const Settings& settings, TextureFilter defaultFilter = TextureFilter::Linear);
};

}  // namespace ebrin::pack
