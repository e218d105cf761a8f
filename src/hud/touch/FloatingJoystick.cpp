/*
 * Moves the joystick under the finger and passes its drags on to UIJoystick. Whether a touch
 * steers is decided once, when the finger lands, and holds for the drags that follow.
 */
#include "hud/touch/FloatingJoystick.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(FloatingJoystick);

void FloatingJoystick::OnStart() {
    m_OriginJoystickPlacement = UiRect::Of(*m_Joystick).Offset();
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    m_IsSteering = !IsOverWorldObject(event.m_Position);
    if (m_IsSteering) m_Joystick->SetPosition(event.m_Position);
    // The press is handled as a drag too, so the direction is set before the finger moves.
    OnDrag(event);
}

void FloatingJoystick::OnDrag(const PointerEvent& event) {
    if (m_IsSteering) UIJoystick::OnDrag(event);
}

void FloatingJoystick::Release() {
    UiRect::Of(*m_Joystick).SetOffset(m_OriginJoystickPlacement);
    UIJoystick::Release();
}

bool FloatingJoystick::IsOverWorldObject(Vec2 screenPoint) {
    if (!mp_Camera) mp_Camera = Camera::Main();
    // Without a camera nothing can be found under the finger, so the touch steers.
    if (!mp_Camera) return false;
    return !Physics2D::OverlapPoint(mp_Camera->ScreenToWorld(screenPoint), LayerMask::Of({"ClickCollider"})).empty();
}

}  // namespace ebrin
