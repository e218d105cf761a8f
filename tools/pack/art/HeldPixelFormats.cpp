#include "pack/art/HeldPixelFormats.h"

#include <SDL_pixels.h>

namespace ebrin::pack {

HeldPixelFormats::HeldPixelFormats() {
    // Those of the drawn SVG, of our bitmaps, and of the PNG writer's conversions.
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24}) {
        if (SDL_PixelFormat* held = SDL_AllocFormat(format)) m_Formats.push_back(held);
    }
}

HeldPixelFormats::~HeldPixelFormats() {
    for (SDL_PixelFormat* held : m_Formats) SDL_FreeFormat(held);
}

}  // namespace ebrin::pack
