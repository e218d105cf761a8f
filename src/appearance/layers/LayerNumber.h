#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "foundation/records/Motion.h"

namespace ebrin {

/// A number for each facing.
struct LayerForDirection {
    std::uint16_t m_LayerDown = 0;
    std::uint16_t m_LayerLeft = 0;
    std::uint16_t m_LayerRight = 0;
    std::uint16_t m_LayerUp = 0;
    FIELDS(LayerForDirection, m_LayerDown, m_LayerLeft, m_LayerRight, m_LayerUp)

    /// None counts as Up.
    std::uint16_t GetLayerAnimationForDirection(Direction facing) const;
};

using LayerAnimationForDirection = LayerForDirection;

struct AnimationLayers {
    AnimationType m_AnimationType = AnimationType::None;
    LayerForDirection m_LayersForDirections;
    FIELDS(AnimationLayers, m_AnimationType, m_LayersForDirections)
};

/// Where one body part or piece of equipment goes in the stack. Never changed after loading, so any thread may read it.
class LayerNumber : public Asset {
public:
    static constexpr std::uint16_t kUpperBody = 0;
    static constexpr std::uint16_t kLowerBody = 1;

    /// The half of the body that it belongs to. Any other number leaves it out.
    LayerAnimationForDirection m_LayerAnimationForDirection;
    std::vector<AnimationLayers> m_AnimationLayers;
    FIELDS(LayerNumber, m_LayerAnimationForDirection, m_AnimationLayers)

    /// Refuses an animation that is listed twice.
    void OnLoaded() const;

    /// The higher, the nearer to the viewer. 0 for an animation that is not listed.
    std::uint16_t GetLayersForAnimationAndDirection(AnimationType animation, Direction facing) const;
};

}  // namespace ebrin
