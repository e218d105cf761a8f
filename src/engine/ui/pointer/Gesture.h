#pragma once

#include "engine/ui/pointer/PointerEvent.h"

namespace ebrin {

/// One press of a button or a finger, until its release. It remembers objects rather than handlers, so a button may be
/// switched off and on, or be given other listeners, in between.
class Gesture {
public:
    /// Tells the handlers under the pointer.
    explicit Gesture(const PointerEvent& press);

    void Move(const PointerEvent& now);
    void Release();
    /// Ends it without a click or a drop.
    void Cancel();

    bool Holds(const SceneObject& object) const;

private:
    bool HasPassedThreshold() const;
    void BeginDrag();
    void LetGo();

    PointerEvent m_Event;
    Ref<SceneObject> m_Pressed;
    Ref<SceneObject> m_Clicked;
    bool m_IsDragging = false;
};

}  // namespace ebrin
