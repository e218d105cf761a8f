/*
 * Carries one press through to its end. The constructor picks the objects that take the press, the
 * click and the drag, each by its own search upwards; Move may turn the press into a drag, and
 * Release or Cancel finishes it. All of them share m_Event, so later handlers also see the press
 * position and the dragged object.
 */
#include "engine/ui/pointer/Gesture.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/pointer/Dispatch.h"

namespace ebrin {
namespace {

/// In units of the interface.
constexpr float kDragThreshold = 10;

}  // namespace

Gesture::Gesture(const PointerEvent& press)
    : m_Event(press),
      m_Pressed(Dispatch::Receiver<PressHandler>(press.m_Target)),
      m_Clicked(Dispatch::Receiver<ClickHandler>(press.m_Target)) {
    m_Event.m_PressPosition = press.m_Position;
    m_Event.m_Delta = {};
    m_Event.m_Dragged = Dispatch::Receiver<DragHandler>(press.m_Target);
    Dispatch::Send(m_Pressed, &PressHandler::OnPointerDown, m_Event);
    Dispatch::Send(m_Event.m_Dragged, &DragHandler::OnInitializePotentialDrag, m_Event);
}

void Gesture::Move(const PointerEvent& now) {
    // The exchange stores the new position and returns the old one: from (10, 5) to (13, 5) the
    // delta is (3, 0).
    m_Event.m_Delta = now.m_Position - std::exchange(m_Event.m_Position, now.m_Position);
    m_Event.m_Target = now.m_Target;
    if (!m_Event.m_Dragged || m_Event.m_Delta == Vec2(0)) return;

    if (!m_IsDragging && HasPassedThreshold()) BeginDrag();
    if (m_IsDragging) Dispatch::Send(m_Event.m_Dragged, &DragHandler::OnDrag, m_Event);
}

void Gesture::Release() {
    // Decided before OnPointerUp is sent, as its handlers may change which object is ready for a
    // click. If both sides are null this is true, but Send ignores a null object.
    const bool clicks = m_Clicked == Dispatch::Receiver<ClickHandler>(m_Event.m_Target);
    LetGo();
    if (clicks) Dispatch::Send(m_Clicked, &ClickHandler::OnPointerClick, m_Event);
    if (m_IsDragging && m_Event.m_Dragged) Dispatch::SendUp(m_Event.m_Target, &DropHandler::OnDrop, m_Event);
    // The press has been let go already, so all that is left to send is the end of a drag, after
    // the drop.
    Cancel();
}

void Gesture::Cancel() {
    LetGo();
    if (m_IsDragging) Dispatch::Send(m_Event.m_Dragged, &DragHandler::OnEndDrag, m_Event);
}

bool Gesture::Holds(const SceneObject& object) const {
    return m_Pressed == &object;
}

bool Gesture::HasPassedThreshold() const {
    const DragHandler* handler = Dispatch::HandlerOn<DragHandler>(*m_Event.m_Dragged);
    const float distance = glm::distance(m_Event.m_Position, m_Event.m_PressPosition);
    // The threshold grows with the interface: at a scale factor of 2 it is 20 pixels.
    return handler && (handler->DragsAtOnce() || distance >= kDragThreshold * Canvas::ScaleFactor());
}

void Gesture::BeginDrag() {
    m_IsDragging = true;
    Dispatch::Send(m_Event.m_Dragged, &DragHandler::OnBeginDrag, m_Event);
    if (m_Pressed != m_Event.m_Dragged) LetGo();
    // A list dragged by one of its buttons thus does not click that button. An object that takes
    // both click and drag keeps its click.
    if (m_Clicked != m_Event.m_Dragged) m_Clicked = {};
}

void Gesture::LetGo() {
    // Emptying m_Pressed makes OnPointerUp go out once, whichever of BeginDrag, Release and Cancel
    // gets here first.
    Dispatch::Send(std::exchange(m_Pressed, {}), &PressHandler::OnPointerUp, m_Event);
}

}  // namespace ebrin
