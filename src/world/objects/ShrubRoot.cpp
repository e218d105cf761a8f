/*
 * Gives the animator the seconds left until m_EndTimer each frame, a number that turns negative
 * once that time has passed.
 */
#include "world/objects/ShrubRoot.h"

#include "engine/animation/Animator.h"
#include "engine/net/Network.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(ShrubRoot);

void ShrubRoot::OnUpdate() {
    m_Animator->SetFloat("endTime", static_cast<float>(m_EndTimer - Network::Time()));
}

}  // namespace ebrin
