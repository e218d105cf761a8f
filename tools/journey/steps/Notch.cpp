#include "engine/render/Screen.h"
#include "hud/layout/UIGUICamera.h"
#include "journey/Journey.h"

// A phone's cutout, which no desktop window has.

namespace ebrin::journey {
namespace {

/// Pixels that a notch covers on the left and on the right.
void Notch(Journey& journey, Arguments& arguments) {
    const float left = arguments.Number<float>();
    const float right = arguments.Number<float>();
    arguments.ExpectEnd();
    Screen::SetUnsafeMargins({left, 0}, {right, 0});
    // As a turned phone does, so that the play screen fits itself again.
    UIGUICamera::m_LastRotation = {};
    journey.RunFor(0.2);
}

}  // namespace

REGISTER_STEP("notch", Notch);

}  // namespace ebrin::journey
