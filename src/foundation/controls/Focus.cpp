/*
 * Answers questions about keyboard focus from the event system's current selection, and clears
 * that selection when no mouse button is down.
 */
#include "foundation/controls/Focus.h"

#include "engine/input/Input.h"
#include "engine/ui/pointer/EventSystem.h"
#include "engine/ui/widgets/InputField.h"

namespace ebrin::UIUtils {

bool AnyInputActive() {
    const Ref<InputField> field = EventSystem::Current().Selected().As<InputField>();
    // The null test must come first, since the selection may be empty or something other than an
    // input field.
    return field && field->IsFocused() && !field.As<RichInputField>();
}

void DeselectCarefully() {
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        // One held button leaves the selection as it is, and nothing here tries again later.
        if (Input::GetMouseButton(button)) return;
    }
    EventSystem::Current().ClearSelection();
}

}  // namespace ebrin::UIUtils
