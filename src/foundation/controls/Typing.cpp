/*
 * Reports whether the selected object is an InputField that also has focus; selection alone is not
 * enough.
 */
#include "foundation/controls/Typing.h"

#include "engine/ui/pointer/EventSystem.h"
#include "engine/ui/widgets/InputField.h"

namespace ebrin {

bool UIUtils::AnyInputActive() {
    const Ref<InputField> field = World::Get<EventSystem>().Selected().As<InputField>();
    return field && field->IsFocused();
}

}  // namespace ebrin
