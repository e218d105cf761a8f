/*
 * Registers the base of all graphics and finds the rectangle of their object.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(Graphic);

UiRect& Graphic::GetRect() const {
    return UiRect::Of(Object());
}

}  // namespace ebrin
