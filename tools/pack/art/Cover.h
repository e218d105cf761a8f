#pragma once

#include "engine/render/Bitmap.h"

namespace ebrin::pack {

/// Lays `top` over `under`, through a mask that is clamped to 0..1.
Pixel Cover(Pixel under, Pixel top, float mask = 1);

}  // namespace ebrin::pack
