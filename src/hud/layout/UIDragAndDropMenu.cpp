#include "hud/layout/UIDragAndDropMenu.h"

#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {
namespace {

/// Added to the window's size, so that it stops just short of the edge.
constexpr float kEdgeClearance = 5;

}  // namespace

REGISTER_COMPONENT(UIDragAndDropMenu);

void UIDragAndDropMenu::OnPointerDown(const PointerEvent& event) {
    m_MouseDown = true;
    m_StartPos = Object().Position2D();
    m_StartMousePos = event.m_Position;
}

void UIDragAndDropMenu::OnUpdate() {
    if (!m_MouseDown) return;
    const Vec2 reach = glm::max((m_ParentRT->Size() - m_MyRect->Size() - kEdgeClearance) / 2.0f, Vec2(0));
    Object().SetPosition(m_StartPos + Input::MousePosition() - m_StartMousePos);
    Object().SetLocalPosition(glm::clamp(Vec2(Object().LocalPosition()), -reach, reach));
}

}  // namespace ebrin
