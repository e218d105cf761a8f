#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace ebrin {

class SceneObject;

/// The state of a mouse button or of a finger, which counts as the left button. Positions are in screen pixels.
struct PointerEvent {
    static constexpr int kMouse = -1;

    /// The finger's number, or kMouse.
    int m_Pointer = kMouse;
    MouseButton m_Button = MouseButton::Left;
    Vec2 m_Position;
    /// Since the last frame.
    Vec2 m_Delta;
    Vec2 m_PressPosition;
    /// The wheel's notches, for a scroll.
    Vec2 m_Scroll;
    /// What the pointer is over.
    Ref<SceneObject> m_Target;
    /// The object whose DragHandler has this press: where a drag began.
    Ref<SceneObject> m_Dragged;
};

}  // namespace ebrin
