#pragma once

#include "engine/core/Math.h"

namespace ebrin {

/// Never 0, so that 0 can stand for "not looked at yet".
enum class ScreenOrientation { Portrait = 1, Landscape = 3 };

/// The picture that the player sees, in pixels from its bottom left corner. 1280 x 720 until it is set.
namespace Screen {

Vec2i Size();
int Width();
int Height();
Rect Bounds();
ScreenOrientation Orientation();

/// The part that no notch or rounded corner covers.
Rect SafeArea();

/// The application does this whenever its window changes; tests without one do it themselves.
void SetSize(Vec2i size);

/// How many pixels are unsafe on the left and at the bottom, and on the right and at the top.
void SetUnsafeMargins(Vec2 leftBottom, Vec2 rightTop);

}  // namespace Screen
}  // namespace ebrin
