/*
 * Registers the component, whose two handlers live entirely in the header.
 */
#include "engine/ui/EnableTrigger.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(EnableTrigger);

}  // namespace ebrin
