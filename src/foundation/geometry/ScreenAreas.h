#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ebrin {

class Camera;
class SceneObject;
class UiRect;

namespace Utils {

/// Whether the point is in an area of the rectangle's own size, unscaled, whose bottom left corner is at `placement`.
bool IsPointInRT(Vec2 point, const SceneObject& placement, UiRect& rect);

/// The screen's right and top edges are outside it. A rectangle on a screen canvas needs no camera.
int CountCornersVisibleFrom(UiRect& rect, const Ref<Camera>& camera);
bool IsFullyVisibleFrom(UiRect& rect, const Ref<Camera>& camera);
bool IsVisibleFrom(UiRect& rect, const Ref<Camera>& camera);

}  // namespace Utils

}  // namespace ebrin
