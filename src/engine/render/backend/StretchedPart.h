#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {

/// Where a picture that is stretched to `size` is shown within it.
struct StretchedPart {
    /// Of the source.
    SDL_Rect m_Area{};
    Vec2i m_Size;
    /// Of the stretched picture.
    SDL_Rect m_Shown{};
};

/// Makes the shown part of `area` of `source` stretched to `size`, with the very pixels that SDL_SoftStretchLinear
/// (or SDL_SoftStretch, when not `isLinear`) gives for the whole of it, which is all that they can make: a backdrop
/// larger than the screen is stretched over what the screen shows alone. Writes ARGB8888 pixels to rows that are
/// `pitch` bytes apart from `into` on.
void StretchPart(const Bitmap& source, const StretchedPart& part, bool isLinear, std::uint8_t* into, int pitch);

}  // namespace ebrin
