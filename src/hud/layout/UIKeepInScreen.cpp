/*
 * Checks the rectangle each frame and moves it only when it has left the screen.
 */
#include "hud/layout/UIKeepInScreen.h"

#include "engine/render/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(UIKeepInScreen);

void UIKeepInScreen::OnUpdate() {
    const Rect area = UiRect::Of(Object()).WorldRect();
    // A 300-wide rectangle at 600 on an 800-wide screen moves to 500.
    const Vec2 corner = glm::max(glm::min(area.m_Min, Vec2(Screen::Size()) - area.Size()), Vec2(0));
    if (corner != area.m_Min) Object().SetPosition(Vec3(Object().Position2D() + corner - area.m_Min, 0));
}

}  // namespace ebrin
