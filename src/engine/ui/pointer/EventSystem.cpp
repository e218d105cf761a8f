/*
 * Follows the pointers once in each pointer phase: it finds what lies under them, tells hover
 * handlers, starts, moves and ends a Gesture per held button, and then gives the frame's input
 * events to the selected control. Touches win over the mouse, which is withdrawn while there are
 * any. MoveTo comes before a press or a release, so that both act on this frame's target. What a
 * pointer hovers and holds stays in m_Pointers between frames, while m_PointersOverUi is rebuilt
 * in each.
 */
#include "engine/ui/pointer/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/pointer/Dispatch.h"
#include "engine/ui/widgets/Selectable.h"

namespace ebrin {
namespace {

constexpr MouseButton kPointerButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

// The value may differ in type from the elements, as when IsHovered looks for a plain pointer
// among Refs.
template <class Values, class Value>
bool IsAmong(const Values& values, const Value& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

bool EventSystem::IsPointerOverUi(int pointer) const {
    const auto touches = Input::Touches();
    // During touches the mouse is withdrawn and only finger numbers are listed, so kMouse has to
    // be translated into the first finger's number.
    if (pointer == PointerEvent::kMouse && !touches.empty()) pointer = touches.front().m_Finger;
    return IsAmong(m_PointersOverUi, pointer);
}

bool EventSystem::IsHovered(const SceneObject& object) const {
    return std::ranges::any_of(m_Pointers, [&](const auto& entry) { return IsAmong(entry.second.m_Hovered, &object); });
}

bool EventSystem::IsPressed(const SceneObject& object) const {
    return std::ranges::any_of(m_Pointers, [&](const auto& entry) {
        // Fingers are found here too, since their events keep the default button, Left.
        const auto gesture = entry.second.m_Gestures.find(MouseButton::Left);
        return gesture != entry.second.m_Gestures.end() && gesture->second.Holds(object);
    });
}

void EventSystem::Select(Ref<Selectable> control) {
    if (control == m_Selected) return;
    // The field is emptied before the call, so a ClearSelection from within OnDeselect returns at
    // once instead of telling the control twice.
    if (const Ref<Selectable> previous = std::exchange(m_Selected, {})) previous->OnDeselect();
    m_Selected = control;
    if (control) control->OnSelect();
}

void EventSystem::Step(Phase phase) {
    if (phase != Phase::Pointer) return;
    if (m_Selected && !m_Selected->IsUsable()) ClearSelection();
    m_PointersOverUi.clear();
    Input::Touches().empty() ? FollowMouse() : FollowTouches();
    ForwardKeys();
}

void EventSystem::FollowTouches() {
    Withdraw(PointerEvent::kMouse);
    // Kept up to date while fingers are down, so that FollowMouse can tell a resting mouse from
    // one that has moved since.
    m_LastTouchPosition = Input::MousePosition();
    for (const Touch& touch : Input::Touches()) {
        const PointerEvent event = MoveTo(touch.m_Finger, touch.m_Position);
        if (touch.m_Phase == TouchPhase::Began) Press(event);
        if (touch.m_Phase == TouchPhase::Ended) Release(touch.m_Finger, MouseButton::Left);
        // Comes after Release, so an ended finger may still click. A canceled one skips Release,
        // and its gestures end here without a click or a drop.
        if (touch.m_Phase == TouchPhase::Ended || touch.m_Phase == TouchPhase::Canceled) Withdraw(touch.m_Finger);
    }
}

void EventSystem::FollowMouse() {
    const bool isUsed = Input::WheelDelta() != Vec2(0) || std::ranges::any_of(kPointerButtons, Input::GetMouseButton);
    if (!isUsed && Input::MousePosition() == m_LastTouchPosition) return;
    // Forgets the resting place once the mouse is in use, so that it can hover there again later.
    m_LastTouchPosition = Vec2(-1);

    PointerEvent event = MoveTo(PointerEvent::kMouse, Input::MousePosition());
    for (const MouseButton button : kPointerButtons) {
        event.m_Button = button;
        if (Input::GetMouseButtonDown(button)) Press(event);
        // Runs in every frame in which the button is up, and does nothing without a gesture. A
        // button that went down and up within one frame gets its press first, then its release.
        if (!Input::GetMouseButton(button)) Release(PointerEvent::kMouse, button);
    }

    // The loop has left the last button, Middle, in the event.
    event.m_Button = MouseButton::Left;
    event.m_Scroll = Input::WheelDelta();
    if (event.m_Scroll != Vec2(0)) Dispatch::SendUp(event.m_Target, &ScrollHandler::OnScroll, event);
}

void EventSystem::ForwardKeys() {
    for (const InputEvent& event : Input::Events()) {
        // Checked anew for each event, because one may change the selection: after a Return that
        // ends editing, the remaining events reach nobody.
        if (m_Selected) Guarded(m_Selected.Get(), [&] { m_Selected->OnInput(event); });
    }
}

PointerEvent EventSystem::MoveTo(int pointer, Vec2 position) {
    PointerEvent event{.m_Pointer = pointer, .m_Position = position, .m_Target = Canvas::ObjectAt(position)};
    // Noted before any handler runs, so a click that closes the window under the pointer does not
    // change the answer of IsPointerOverUi in this frame.
    if (event.m_Target) m_PointersOverUi.push_back(pointer);
    Hover(event);
    for (auto& [button, gesture] : m_Pointers[pointer].m_Gestures) gesture.Move(event);
    return event;
}

void EventSystem::Hover(const PointerEvent& event) {
    std::vector<Ref<SceneObject>> now;
    for (Ref<SceneObject> object = event.m_Target; object; object = object->Parent()) now.push_back(object);
    // The new list is stored before the handlers are called, so IsHovered already gives them the
    // new state.
    const std::vector<Ref<SceneObject>> before = std::exchange(m_Pointers[event.m_Pointer].m_Hovered, now);

    // Exits come before enters. Going from one button to its neighbour in the same panel, the
    // first hears an exit and the second an enter, while the panel is in both lists and hears
    // nothing.
    for (const Ref<SceneObject>& object : before) {
        if (!IsAmong(now, object)) Dispatch::Send(object, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<SceneObject>& object : now) {
        if (!IsAmong(before, object)) Dispatch::Send(object, &HoverHandler::OnPointerEnter, event);
    }
}

void EventSystem::Press(const PointerEvent& event) {
    if (event.m_Button == MouseButton::Left) {
        const Ref<SceneObject> pressed = Dispatch::Receiver<PressHandler>(event.m_Target);
        const Ref<Selectable> control = pressed ? pressed->GetComponent<Selectable>() : nullptr;
        // Selects before the gesture sends OnPointerDown. An input field puts its caret at the end
        // when selected, and the press then moves it to the pointer.
        Select(control && control->IsUsable() ? control : nullptr);
    }
    // OnPointerDown is sent while the Gesture is being built, before it is stored here for
    // IsPressed to find.
    m_Pointers[event.m_Pointer].m_Gestures.insert_or_assign(event.m_Button, Gesture(event));
}

void EventSystem::Release(int pointer, MouseButton button) {
    // Takes the gesture out of the map first, so IsPressed no longer counts it when the up and
    // click handlers run.
    if (auto gesture = m_Pointers[pointer].m_Gestures.extract(button)) gesture.mapped().Release();
}

void EventSystem::Withdraw(int pointer) {
    // Without this, the lookups below would create an entry for a pointer that is not followed.
    if (!m_Pointers.contains(pointer)) return;
    for (auto& [button, gesture] : m_Pointers[pointer].m_Gestures) gesture.Cancel();
    // An event without a target makes every hovered object hear an exit. It must come before the
    // erase, since Hover reads the old list from the entry.
    Hover({.m_Pointer = pointer});
    m_Pointers.erase(pointer);
}

}  // namespace ebrin
