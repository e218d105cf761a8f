#pragma once

#include <span>

#include "foundation/look/CompressedPlayerTexture.h"

namespace ebrin::pack {

/// Cuts out what a frame shows. The compositor neither blends nor recolours a mixed pixel, so each becomes clear or the
/// nearest of `colors`.
CompressedPlayerTextureQuad CompressQuad(const Bitmap& frame, std::span<const Pixel> colors);

}  // namespace ebrin::pack
