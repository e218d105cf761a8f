/*
 * Tests points and rectangle corners against areas of the screen; both visibility checks rest on
 * the corner count.
 */
#include "foundation/geometry/ScreenAreas.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin::Utils {

bool IsPointInRT(Vec2 point, const SceneObject& placement, UiRect& rect) {
    return Rect::FromSize(placement.Position2D(), rect.Size()).Contains(point);
}

int CountCornersVisibleFrom(UiRect& rect, const Ref<Camera>& camera) {
    const Vec2 screen = Screen::Size();
    return static_cast<int>(std::ranges::count_if(rect.WorldCorners(), [&](Vec2 corner) {
        // Without a camera the corners are taken as pixels already.
        const Vec2 pixel = camera ? camera->WorldToScreen(corner) : corner;
        // On a screen 1920 wide, x of 1919.5 counts and 1920 does not.
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < screen.x && pixel.y < screen.y;
    }));
}

bool IsFullyVisibleFrom(UiRect& rect, const Ref<Camera>& camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
}

bool IsVisibleFrom(UiRect& rect, const Ref<Camera>& camera) {
    // One corner is enough; the edges between corners are not looked at.
    return CountCornersVisibleFrom(rect, camera) > 0;
}

}  // namespace ebrin::Utils
