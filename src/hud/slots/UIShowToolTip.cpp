/*
 * Waits half a second after the pointer enters, then places a copy of the template at the object's
 * position under the root. Leaving or disabling takes the same way out through DestroyToolTip.
 */
#include "hud/slots/UIShowToolTip.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"

namespace ebrin {
namespace {

constexpr float kToolTipDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIShowToolTip);

void UIShowToolTip::OnPointerEnter(const PointerEvent&) {
    ShowToolTip(kToolTipDelay);
}

void UIShowToolTip::ShowToolTip(float delay) {
    CallAfter(delay, [this] { CreateToolTip(); });
}

void UIShowToolTip::CreateToolTip() {
    // Removes any earlier tooltip first, so repeated calls leave one.
    DestroyToolTip();
    if (text.empty()) return;
    current = Instantiate(tooltipPrefab, Object().Root());
    current->SetPosition(Object().Position2D());
    if (const Ref<Text> label = current->GetComponentInChildren<Text>()) label->SetText(text);
}

void UIShowToolTip::DestroyToolTip() {
    // Also drops a tooltip still waiting for its delay.
    CancelCalls();
    ebrin::Destroy(current);
}

}  // namespace ebrin
