/*
 * Finds a layer's number for an animation and a facing by a linear search through the listed
 * animations. Loading rejects a list with a repeated animation, so the first hit of that search is
 * the only one.
 */
#include "appearance/layers/LayerNumber.h"

#include <algorithm>
#include <set>

#include "engine/scene/format/AssetType.h"

namespace ebrin {

REGISTER_ASSET(LayerNumber);

std::uint16_t LayerForDirection::GetLayerAnimationForDirection(Direction facing) const {
    switch (facing) {
        case Direction::Down: return m_LayerDown;
        case Direction::Left: return m_LayerLeft;
        case Direction::Right: return m_LayerRight;
        default: return m_LayerUp;
    }
}

void LayerNumber::OnLoaded() const {
    std::set<AnimationType> listed;
    for (const auto& [animation, layers] : m_AnimationLayers) {
        // Entries left at None may repeat, because the lookup below ignores them.
        if (animation != AnimationType::None && !listed.insert(animation).second) {
            throw ContentError(std::string(EnumName(animation)) + " is listed twice");
        }
    }
}

std::uint16_t LayerNumber::GetLayersForAnimationAndDirection(AnimationType animation, Direction facing) const {
    const auto found = std::ranges::find(m_AnimationLayers, animation, &AnimationLayers::m_AnimationType);
    // None gives 0 even if it is listed, so an unset entry cannot supply a number.
    if (animation == AnimationType::None || found == m_AnimationLayers.end()) return 0;
    return found->m_LayersForDirections.GetLayerAnimationForDirection(facing);
}

}  // namespace ebrin
