/*
 * Registers a component that holds an image and its sprite table.
 */
#include "hud/layout/UISubAnimation.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"

namespace ebrin {

REGISTER_COMPONENT(UISubAnimation);

}  // namespace ebrin
