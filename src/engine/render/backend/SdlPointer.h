/*
 * Frees each SDL object that a unique_ptr holds with the call SDL pairs with its kind, picked by
 * overload; a null pointer never gets as far as the deleter.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace ebrin {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

}  // namespace ebrin
