/*
 * Passes each pointer call on to the event of the same kind, whose listeners receive the
 * PointerEvent unchanged. Wants looks at the listeners whenever a handler is searched for, so
 * adding or removing one counts from the next search.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

/// Lets a scene wire pointer events to handlers. Those that nobody listens to pass on upwards.
class PointerTrigger : public Component,
                       public PressHandler,
                       public ClickHandler,
                       public HoverHandler,
                       public ScrollHandler {
public:
    COMPONENT(PointerTrigger, Component, m_OnDown, m_OnUp, m_OnClick, m_OnEnter, m_OnExit, m_OnScroll)

    Event<PointerEvent> m_OnDown;
    // A listener here claims the press even if m_OnDown has none, because down and up belong to
    // one action.
    Event<PointerEvent> m_OnUp;
    // Needs its listener by the time of the press: the gesture picks the click's object then, and
    // compares it with the one found at the release.
    Event<PointerEvent> m_OnClick;
    Event<PointerEvent> m_OnEnter;
    Event<PointerEvent> m_OnExit;
    Event<PointerEvent> m_OnScroll;

    bool Wants(PointerAction action) const override;
    void OnPointerDown(const PointerEvent& event) override { m_OnDown.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { m_OnUp.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { m_OnClick.Emit(event); }
    void OnPointerEnter(const PointerEvent& event) override { m_OnEnter.Emit(event); }
    void OnPointerExit(const PointerEvent& event) override { m_OnExit.Emit(event); }
    void OnScroll(const PointerEvent& event) override { m_OnScroll.Emit(event); }
};

}  // namespace ebrin
