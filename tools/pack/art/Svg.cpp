/*
 * Draws through SDL_image into a surface, then copies that into a bitmap of exactly the size asked
 * for.
 */
#include "pack/art/Svg.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace ebrin::pack {

Bitmap RasterizeSvg(const std::string& svg, Vec2i size) {
    Bitmap bitmap(size);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(IMG_LoadSizedSVG_RW(stream, size.x, size.y),
                                                                         SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here, before the throw could skip it.
    if (stream) SDL_RWclose(stream);
    if (!drawn) throw std::runtime_error(std::string("cannot draw the SVG: ") + SDL_GetError());

    // The rasteriser rounds its size up, so it may be a pixel off.
    const std::size_t rowBytes = std::min(size.x, drawn->w) * sizeof(Pixel);
    // Takes the overlap only: 11 drawn columns for a width of 10 lose the last. Source rows are a
    // pitch apart, which may exceed their pixels.
    for (int y = 0; y < std::min(size.y, drawn->h); ++y) {
        std::memcpy(&bitmap.At(0, y),
                    static_cast<const char*>(drawn->pixels) + static_cast<std::ptrdiff_t>(y) * drawn->pitch, rowBytes);
    }
    return bitmap;
}

}  // namespace ebrin::pack
