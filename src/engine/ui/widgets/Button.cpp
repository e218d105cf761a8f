/*
 * Turns an accepted click into signals.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"

namespace ebrin {

REGISTER_COMPONENT(Button);

Signal<Ref<Button>> Button::m_OnAnyClick;

void Button::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event)) return;
    // Sent only from here, so emitting m_OnClick from code does not reach these listeners.
    m_OnAnyClick.Emit(this);
    m_OnClick.Emit();
}

}  // namespace ebrin
