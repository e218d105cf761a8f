/*
 * Registers the two map marker components with the scene engine.
 */
#include "net/map/MapMarkers.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(InterMapPortal);
REGISTER_COMPONENT(SelectiveMapDefiner);

}  // namespace ebrin
