#pragma once

#include <map>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/pointer/Gesture.h"

namespace ebrin {

class Selectable;

/// Turns the mouse and the fingers into calls of pointer handlers, and gives the keyboard to the selected control.
/// It works before the components' updates.
class EventSystem : public System {
public:
    static EventSystem& Current() { return World::Get<EventSystem>(); }

    /// Whether the interface is under a finger, or under the mouse. The first finger is the mouse too.
    /// It holds in the frame of a release, and for the whole of a frame in which a click closed the window.
    bool IsPointerOverUi(int pointer = PointerEvent::kMouse) const;

    /// Whether a pointer is over the object or something under it.
    bool IsHovered(const SceneObject& object) const;
    /// Whether the left button or a finger went down on the object's PressHandler, and is still held.
    bool IsPressed(const SceneObject& object) const;

    /// The control that was pressed last. Pressing anything else clears it.
    Ref<Selectable> Selected() const { return m_Selected; }
    void Select(Ref<Selectable> control);
    void ClearSelection() { Select({}); }

    void Step(Phase phase) override;

private:
    struct Pointer {
        /// From the object under it upwards.
        std::vector<Ref<SceneObject>> m_Hovered;
        std::map<MouseButton, Gesture> m_Gestures;
    };

    void FollowTouches();
    void FollowMouse();
    void ForwardKeys();

    /// Finds what is under the pointer, and tells hover handlers and running gestures.
    PointerEvent MoveTo(int pointer, Vec2 position);
    void Hover(const PointerEvent& event);
    void Press(const PointerEvent& event);
    void Release(int pointer, MouseButton button);
    void Withdraw(int pointer);

    std::map<int, Pointer> m_Pointers;
    std::vector<int> m_PointersOverUi;
    Ref<Selectable> m_Selected;
    /// The mouse rests where a finger left it, and must not hover there.
    Vec2 m_LastTouchPosition{-1};
};

}  // namespace ebrin
