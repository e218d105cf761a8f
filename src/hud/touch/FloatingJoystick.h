#pragma once

#include "hud/touch/UIJoystick.h"

namespace ebrin {

class Camera;

/// A touch area. The joystick jumps to where the finger lands in it, unless that is on something to click in the world.
class FloatingJoystick : public UIJoystick {
public:
    COMPONENT(FloatingJoystick, UIJoystick, mp_Camera, m_Joystick)

    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Release() override;
    bool IsOverWorldObject(Vec2 screenPoint);

    /// The main camera when not set.
    OptionalRef<Camera> mp_Camera;
    Ref<SceneObject> m_Joystick;
    /// From its anchor, which holds when the screen changes.
    Vec2 m_OriginJoystickPlacement;
    bool m_IsSteering = false;
};

}  // namespace ebrin
