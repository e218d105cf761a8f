/*
 * Tests the banner's world rectangle against an area; a hidden or disabled banner lies under
 * nothing.
 */
#include "hud/layout/UIWindowTitle.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(UIWindowTitle);

bool UIWindowTitle::LiesUnder(const Rect& area) {
    return IsActiveAndEnabled() && UiRect::Of(Object()).WorldRect().Intersection(area).HasArea();
}

}  // namespace ebrin
