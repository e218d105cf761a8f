/*
 * Picks the pixels per unit from a table of screen widths, replacing any zoom in force.
 */
#include "appearance/cameras/ZoomCamera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(ZoomCamera);

void ZoomCamera::SetRightCurrentResolution() {
    constexpr std::pair<int, int> kPixelsFromWidth[]{{0, 23},    {1280, 36}, {1600, 45},
                                                     {1920, 55}, {2560, 72}, {2960, 84}};
    // Later rows override earlier ones, so the widths must ascend. A screen 1920 wide ends at 55,
    // and the row for 0 covers the smallest.
    for (const auto& [width, pixels] : kPixelsFromWidth) {
        if (Screen::Size().x >= width) SetPixelsPerUnit(pixels);
    }
}

}  // namespace ebrin
