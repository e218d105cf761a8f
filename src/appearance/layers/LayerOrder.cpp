/*
 * Sorts a character's layers once by their number for the animation and facing, then deals them
 * out to two halves, which both inherit that order. Each m_Number must be non-null.
 */
#include "appearance/layers/LayerOrder.h"

#include <algorithm>

namespace ebrin::Utils {

OrderedLayers OrderPixelDictionaryForAnimationType(std::vector<NumberedLayer> layers, AnimationType animation,
                                                   Direction facing) {
    std::ranges::stable_sort(layers, {}, [&](const NumberedLayer& layer) {
        return layer.m_Number->GetLayersForAnimationAndDirection(animation, facing);
    });

    OrderedLayers ordered;
    for (const auto& [number, layer] : layers) {
        // The half depends on the facing alone, so changing the animation can reorder layers but
        // not move them between halves.
        const std::uint16_t half = number->m_LayerAnimationForDirection.GetLayerAnimationForDirection(facing);
        if (half == LayerNumber::kUpperBody) ordered.m_Upper.push_back(layer);
        if (half == LayerNumber::kLowerBody) ordered.m_Lower.push_back(layer);
    }
    return ordered;
}

}  // namespace ebrin::Utils
