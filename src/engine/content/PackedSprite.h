#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace ebrin {

/// The details of a packed sprite.
struct PackedSprite {
    /// Holds textures and nothing else.
    static constexpr char kTextureFolder[] = "atlases/";

    std::string m_TexturePath;
    SpriteCut m_Cut;

    /// Throws BundleError.
    static PackedSprite Parse(std::string_view details);
    std::string ToDetails() const;

    /// Spares reading the rest.
    static std::string_view TexturePathOf(std::string_view details) { return details.substr(details.rfind(' ') + 1); }
};

}  // namespace ebrin
