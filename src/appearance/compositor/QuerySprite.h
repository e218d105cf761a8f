#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "appearance/compositor/TexturePlayer.h"
#include "appearance/layers/LayerOrder.h"

namespace ebrin {

using LayerNumbers = std::vector<AssetRef<const LayerNumber>>;
using TextureLayers = std::vector<EquipmentTextureAndSwap>;

/// One character to compose in one facing.
struct QuerySprite {
    using Callback = std::function<void(std::shared_ptr<const TexturePlayer>)>;

    std::uint32_t m_PlayerID = 0;
    /// One for each of the layers.
    LayerNumbers m_LayerNumbers;
    TextureLayers m_TextureList;
    /// Null for a job without layers, and for one that cannot be merged.
    std::shared_ptr<const TexturePlayer> m_TextureTotalResult;
    Callback m_CallBack;
    Direction m_Direction = Direction::Down;

    void CallBack() const {
        if (m_CallBack) m_CallBack(m_TextureTotalResult);
    }
};

}  // namespace ebrin
