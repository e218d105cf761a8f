/*
 * Sets the sprite's sorting order from the player's facing in each update.
 */
#include "appearance/components/Sorting.h"

#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(VisualSortingOnDirection);
REGISTER_COMPONENT(TovraDepthOnStaticObject);

void VisualSortingOnDirection::OnUpdate() {
    // The entries must stand in the numeric order of Direction, whose value is the index; one
    // outside the four throws.
    const std::array byDirection{m_LayerDown, m_LayerLeft, m_LayerRight, m_LayerUp};
    m_SpriteRenderer->SetSortingOrder(byDirection.at(static_cast<std::size_t>(m_Player->Facing())));
}

}  // namespace ebrin
