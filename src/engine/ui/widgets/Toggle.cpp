#include "engine/ui/widgets/Toggle.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"

namespace ebrin {

REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    if (on == m_On) return;
    SetOnSilently(on);
    m_OnChange.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
    m_On = on;
    if (m_Mark) m_Mark->SetActive(on);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    SetOnSilently(m_On);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) SetOn(!m_On);
}

}  // namespace ebrin
