#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace ebrin {

class Toggle : public Selectable, public ClickHandler {
public:
    COMPONENT(Toggle, Selectable, m_On, m_Mark, m_OnChange)
    HANDLERS(SetOn)

    /// For a change by the player or by SetOn.
    Event<bool> m_OnChange;

    bool IsOn() const { return m_On; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool m_On = false;
    /// Shown while it is on.
    OptionalRef<SceneObject> m_Mark;
};

}  // namespace ebrin
