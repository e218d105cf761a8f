#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace ebrin {

class UiRect;

/// A value in a range, from left to right. Without a knob it only shows the value, and ignores the pointer.
class Slider : public Selectable, public DragHandler {
public:
    COMPONENT(Slider, Selectable, m_Value, m_Min, m_Max, m_WholeNumbers, m_Fill, m_Knob, m_OnChange)
    HANDLERS(SetValue)

    /// For a change by the player or by SetValue.
    Event<float> m_OnChange;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnCreate() override;
    bool Wants(PointerAction) const override { return static_cast<bool>(m_Knob); }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    OptionalRef<Image> m_Fill;
    /// Travels over the width of its parent.
    OptionalRef<UiRect> m_Knob;
};

}  // namespace ebrin
