/*
 * Registers the component, whose behaviour is defined inline in its class.
 */
#include "world/objects/AreaTrigger.h"

#include "appearance/EntityParts.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(AreaTrigger);

}  // namespace ebrin
