#include "foundation/controls/Controls.h"

#include <algorithm>

#include "engine/core/ProcessState.h"

namespace ebrin::Controls {

std::vector<KeyCodeEntry> m_KeysControls;
Vec2 m_JoystickDirection;
ON_PROCESS_RESET(m_KeysControls.clear(), m_JoystickDirection = {});

KeyCode KeyFor(eControlName control) {
    const auto found = std::ranges::find(m_KeysControls, control, &KeyCodeEntry::m_NameControl);
    return found == m_KeysControls.end() ? KeyCode::None : found->m_Key;
}

void Bind(eControlName control, KeyCode key) {
    const auto found = std::ranges::find(m_KeysControls, control, &KeyCodeEntry::m_NameControl);
    if (found == m_KeysControls.end()) {
        m_KeysControls.push_back({key, control});
    } else {
        found->m_Key = key;
    }
}

}  // namespace ebrin::Controls
