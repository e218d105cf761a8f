/*
 * Blends one pixel over another with straight, not premultiplied, alpha.
 */
#include "pack/art/Cover.h"

#include <algorithm>
#include <cmath>

namespace ebrin::pack {

Pixel Cover(Pixel under, Pixel top, float mask) {
    const float topAlpha = top.a / 255.0f * std::clamp(mask, 0.0f, 1.0f);
    if (topAlpha == 0) return under;
    if (topAlpha == 1) return top;
    // Above 0 here, so the division below is sound. Half-masked opaque over opaque gives 0.5 + 0.5
    // = 1 and mixes the colours evenly.
    const float alpha = topAlpha + under.a / 255.0f * (1 - topAlpha);
    const auto mix = [&](float from, float to) {
        return RoundToInt<std::uint8_t>(std::lerp(from, to, topAlpha / alpha));
    };
    return {mix(under.r, top.r), mix(under.g, top.g), mix(under.b, top.b), RoundToInt<std::uint8_t>(alpha * 255)};
}

}  // namespace ebrin::pack
