#include "world/effects/DefaultVelocity.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(DefaultVelocity);

void DefaultVelocity::OnStart() {
    // Copied once, so a later change to velocity has no effect. A Rigidbody must be on the same
    // object.
    Object().GetComponent<Rigidbody>()->m_Velocity = velocity;
}

}  // namespace ebrin
