/*
 * Registers the tutorial isles' two marker components, which have no methods of their own.
 */
#include "tutorial/isles/IsleMarkers.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(TutorialTP);
REGISTER_COMPONENT(TutorialDummyScript);

}  // namespace ebrin
