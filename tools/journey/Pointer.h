#pragma once

#include "engine/input/KeyCode.h"
#include "journey/Target.h"

/// The mouse, or a finger on a phone. Each action is a real input event, followed by a frame.
namespace ebrin::journey::Pointer {

/// Waits until the target can be pressed and stands still, brings the mouse over it, and gives that point.
Vec2 Reach(Journey& journey, const Target& target);

void Press(Journey& journey, Vec2 point, MouseButton button = MouseButton::Left);
/// While it is pressed, over several frames.
void Slide(Journey& journey, Vec2 to);
void Release(Journey& journey, MouseButton button = MouseButton::Left);

void Click(Journey& journey, const Target& target, MouseButton button = MouseButton::Left);

}  // namespace ebrin::journey::Pointer
