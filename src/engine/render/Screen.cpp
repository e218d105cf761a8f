/*
 * Keeps one record of the picture's size and unsafe margins for the whole process, unlocked, from
 * which the getters work out their answers on each call.
 */
#include "engine/render/Screen.h"

#include "engine/core/ProcessState.h"

namespace ebrin {
namespace {

struct ScreenState {
    Vec2i m_Size{1280, 720};
    Vec2 m_UnsafeLeftBottom;
    Vec2 m_UnsafeRightTop;
} screen;

ON_PROCESS_RESET(screen = {});

}  // namespace

Vec2i Screen::Size() {
    return screen.m_Size;
}

int Screen::Width() {
    return screen.m_Size.x;
}

int Screen::Height() {
    return screen.m_Size.y;
}

Rect Screen::Bounds() {
    return {{}, screen.m_Size};
}

ScreenOrientation Screen::Orientation() {
    // A square picture counts as landscape.
    return Height() > Width() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

Rect Screen::SafeArea() {
    // At the default width, a right margin of 40 ends the area at x 1240.
    return {screen.m_UnsafeLeftBottom, Vec2(screen.m_Size) - screen.m_UnsafeRightTop};
}

void Screen::SetSize(Vec2i size) {
    // Neither side falls below 1: 0 x 600 is kept as 1 x 600.
    screen.m_Size = glm::max(size, 1);
}

void Screen::SetUnsafeMargins(Vec2 leftBottom, Vec2 rightTop) {
    screen.m_UnsafeLeftBottom = leftBottom;
    screen.m_UnsafeRightTop = rightTop;
}

}  // namespace ebrin
