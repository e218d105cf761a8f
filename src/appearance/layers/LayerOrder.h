#pragma once

#include <cstdint>
#include <vector>

#include "appearance/layers/LayerNumber.h"

namespace ebrin {

class CompressedPlayerTexture;
class CompressedSwapColors;

struct SwapColorChoice {
    /// Null for no recolouring.
    AssetRef<const CompressedSwapColors> m_Palette;
    std::uint8_t m_Variant = 0;
};

/// One layer of a composed character. Without a texture it draws nothing.
struct EquipmentTextureAndSwap {
    SwapColorChoice m_SwapColors;
    AssetRef<const CompressedPlayerTexture> m_Texture;
};

struct NumberedLayer {
    const LayerNumber* m_Number;
    const EquipmentTextureAndSwap* m_Layer;
};

/// Each half from back to front.
struct OrderedLayers {
    std::vector<const EquipmentTextureAndSwap*> m_Upper;
    std::vector<const EquipmentTextureAndSwap*> m_Lower;
};

namespace Utils {

/// Layers with equal numbers keep their order.
OrderedLayers OrderPixelDictionaryForAnimationType(std::vector<NumberedLayer> layers, AnimationType animation,
                                                   Direction facing);

}  // namespace Utils
}  // namespace ebrin
