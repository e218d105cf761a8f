/*
 * Sets the collider's radius from m_RadiusPC at start, replacing the one it had.
 */
#include "foundation/scenes/PlayerEnvironmentLoading.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(PlayerEnvironmentLoading);

void PlayerEnvironmentLoading::OnStart() {
    m_CircleCollider->SetRadius(m_RadiusPC);
}

}  // namespace ebrin
