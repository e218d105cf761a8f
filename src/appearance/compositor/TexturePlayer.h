#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/records/Motion.h"

namespace ebrin {

/// The frames of one animation side by side, in RGBA4444, from the bottom row up.
struct TextureBytes {
    std::uint8_t m_SizeXFrame = 0;
    std::uint8_t m_SizeYFrame = 0;
    std::vector<std::uint8_t> m_Texture;
};

/// A character composed in one facing.
struct TexturePlayer {
    static constexpr int kLowerStrips = 10;

    /// The upper half of every line, then the lower half of the lines that have one.
    std::array<TextureBytes, kAnimationLines + kLowerStrips> m_Textures;
};

}  // namespace ebrin
