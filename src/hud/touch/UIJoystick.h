#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

class Animator;
class Image;
class Player;

/// Steers the player through Controls::m_JoystickDirection, and makes it sprint when pushed to the rim.
class UIJoystick : public Component, public PressHandler, public DragHandler {
public:
    COMPONENT(UIJoystick, Component, bgImg, jsImg, m_Animator)

    void OnStart() override;
    void OnDisable() override;

    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

protected:
    virtual void Release();

private:
    void MoveKnob(Vec2 direction);
    /// Whether a command had to be sent.
    bool MatchSprint(Player& player) const;

    Ref<Image> bgImg;
    /// The knob.
    Ref<Image> jsImg;
    Ref<Animator> m_Animator;
    float m_OldMagnitude = 0;
};

}  // namespace ebrin
