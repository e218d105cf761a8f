#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace ebrin {

class Button : public Selectable, public ClickHandler {
public:
    COMPONENT(Button, Selectable, m_OnClick)

    /// `SetListener` replaces the listeners that code added, and keeps the scene's. `Emit` clicks from code.
    Event<> m_OnClick;

    /// Every click that the player makes on any button, before its own listeners hear of it.
    static Signal<Ref<Button>> m_OnAnyClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace ebrin
