/*
 * Registers the trigger and makes it refuse presses, clicks and scrolls that have no listeners.
 */
#include "engine/ui/pointer/PointerTrigger.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(PointerTrigger);

bool PointerTrigger::Wants(PointerAction action) const {
    switch (action) {
        case PointerAction::Press: return m_OnDown.HasListeners() || m_OnUp.HasListeners();
        case PointerAction::Click: return m_OnClick.HasListeners();
        case PointerAction::Scroll: return m_OnScroll.HasListeners();
        // Hover is sent to every object on the way up, so accepting it blocks nobody above.
        default: return true;
    }
}

}  // namespace ebrin
