#include "engine/ui/widgets/Slider.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueSilently(value);
    if (m_Value != before) m_OnChange.Emit(m_Value);
}

void Slider::SetValueSilently(float value) {
    if (m_WholeNumbers) value = std::round(value);
    m_Value = value > m_Min ? std::min(value, m_Max) : m_Min;

    const float fraction = Clamp01((m_Value - m_Min) / (m_Max - m_Min));
    if (m_Fill) m_Fill->SetFill(fraction);
    if (m_Knob) m_Knob->SetAnchor(Anchor::At({fraction, 0.5f}));
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    SetValueSilently(m_Value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event)) return;
    UiRect& track = UiRect::Of(*m_Knob->Object().Parent());
    const Rect area = track.LocalRect();
    SetValue(Lerp(m_Min, m_Max, (track.ToLocal(event.m_Position).x - area.m_Min.x) / area.Size().x));
}

}  // namespace ebrin
