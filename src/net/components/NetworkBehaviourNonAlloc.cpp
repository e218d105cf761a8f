/*
 * Registers the component, whose methods are all inline in the header.
 */
#include "net/components/NetworkBehaviourNonAlloc.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkBehaviourNonAlloc);

}  // namespace ebrin
