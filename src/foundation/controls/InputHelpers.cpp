/*
 * Folds keyboard, wheel, touch and pointer input into simple per-frame answers. The key functions
 * return false for an empty list.
 */
#include "foundation/controls/InputHelpers.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/pointer/EventSystem.h"

namespace ebrin::Utils {

bool AnyKeyUp(std::span<const KeyCode> keys) {
    return std::ranges::any_of(keys, Input::GetKeyUp);
}

bool AnyKeyDown(std::span<const KeyCode> keys) {
    return std::ranges::any_of(keys, Input::GetKeyDown);
}

bool AnyKeyPressed(std::span<const KeyCode> keys) {
    return std::ranges::any_of(keys, Input::GetKey);
}

float GetAxisRawScrollUniversal() {
    return glm::sign(Input::WheelAxis());
}

float GetPinch() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 2) return 0;
    const Vec2 gap = touches[1].m_Position - touches[0].m_Position;
    const Vec2 growth = touches[1].m_Delta - touches[0].m_Delta;
    // Taking this frame's growth off the gap gives the previous gap. Fingers at x 100 and 300 that
    // moved by -5 and 5 have a gap of 200 and had 190, so the result is 10; closing fingers give a
    // negative one.
    return glm::length(gap) - glm::length(gap - growth);
}

float GetZoomUniversal() {
    // A mobile device whose mouse stands in for a finger still zooms by the wheel. The scales
    // differ: the wheel gives one step at most, the pinch gives pixels.
    const bool hasMouse = !Device::IsMobile() || Input::IsMouseAsFinger();
    return hasMouse ? GetAxisRawScrollUniversal() : GetPinch();
}

bool IsCursorOverUserInterface() {
    const EventSystem& events = EventSystem::Current();
    const auto isOver = [&](const Touch& touch) { return events.IsPointerOverUi(touch.m_Finger); };
    // Each finger is asked about by its own id, because the call without one does not name a
    // finger.
    return events.IsPointerOverUi() || std::ranges::any_of(Input::Touches(), isOver);
}

}  // namespace ebrin::Utils
