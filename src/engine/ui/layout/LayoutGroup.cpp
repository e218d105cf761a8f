/*
 * Registers the base component of the groups that place child rectangles.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(LayoutGroup);

}  // namespace ebrin
