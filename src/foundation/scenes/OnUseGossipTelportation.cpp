/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "foundation/scenes/OnUseGossipTelportation.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(OnUseGossipTelportation);

}  // namespace ebrin
