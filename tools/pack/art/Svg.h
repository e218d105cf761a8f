#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace ebrin::pack {

/// Draws an SVG document so that its view box fills `size`, which should have the same proportions.
Bitmap RasterizeSvg(const std::string& svg, Vec2i size);

}  // namespace ebrin::pack
