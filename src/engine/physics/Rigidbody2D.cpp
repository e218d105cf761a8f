/*
 * Registers Rigidbody2D as a component; its members are defined in the header.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(Rigidbody2D);

}  // namespace ebrin
