#pragma once

#include <SDL.h>

#include "engine/core/Math.h"

namespace ebrin {

/// Hands a window's event to Input, if it is one of input. A HiDPI window has several pixels to each of its points.
void PostSdlInput(const SDL_Event& event, float pixelsPerPoint);

}  // namespace ebrin
