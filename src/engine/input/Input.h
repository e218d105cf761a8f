#pragma once

#include <span>
#include <string>

#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"

namespace ebrin {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int m_Finger = 0;
    TouchPhase m_Phase = TouchPhase::Began;
    Vec2 m_Position;
    /// Since the last frame.
    Vec2 m_Delta;
    float m_DeltaTime = 0;
};

/// The keyboard, the mouse and the touch screen as they are in this frame. Main thread only.
namespace Input {

/// Held now, pressed in this frame, released in this frame.
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);

/// Mouse buttons count.
bool AnyKeyDown();
bool IsShiftHeld();
bool IsControlHeld();

/// The first finger on the screen also moves the mouse and holds its left button.
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);
Vec2 MousePosition();

/// The notches turned in this frame; y is positive away from the player.
Vec2 WheelDelta();

/// -1, 0 or 1: whether either key of a side is held, the more side counting up.
float Axis(KeyCode less, KeyCode alsoLess, KeyCode more, KeyCode alsoMore);

/// The raw wheel axis: a tenth for each notch.
float WheelAxis();

/// In the order they began. A lifted finger is listed for one last frame.
std::span<const Touch> Touches();

/// What was typed in this frame, in UTF-8, with '\r' for Return and '\b' for Backspace.
const std::string& TypedText();

/// This frame's events, in order.
std::span<const InputEvent> Events();

/// Each event as it takes effect, at the start of its frame.
Signal<InputEvent>& EventReceived();

/// Makes the left mouse button finger 0 as well, to play with touch controls on a desktop.
void SetMouseAsFinger(bool enabled);
bool IsMouseAsFinger();

/// Queues an event for the next frame. The window, tests and journeys all come in this way.
void Post(InputEvent event);
bool HasPendingEvents();

/// Applies the queued events. A pointer goes down or up at most once in a frame and then stays where it did, so even
/// the quickest click is seen as a press and then a release: what follows waits for the next frame.
void BeginFrame(float seconds);

}  // namespace Input
}  // namespace ebrin
