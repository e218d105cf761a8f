/*
 * Keeps the key bindings and the joystick direction as shared state and combines them into a
 * walking direction. Lookups scan the list from the front, and Bind keeps at most one entry per
 * control, so KeyFor has a single answer.
 */
#include "foundation/controls/Controls.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/input/Input.h"

namespace ebrin::Controls {

std::vector<KeyCodeEntry> m_KeysControls;
Vec2 m_JoystickDirection;
ON_PROCESS_RESET(m_KeysControls.clear(), m_JoystickDirection = {});

KeyCode KeyFor(eControlName control) {
    const auto found = std::ranges::find(m_KeysControls, control, &KeyCodeEntry::m_NameControl);
    return found == m_KeysControls.end() ? KeyCode::None : found->m_Key;
}

// Only the control is checked for duplicates, so two controls may end up with the same key.
void Bind(eControlName control, KeyCode key) {
    const auto found = std::ranges::find(m_KeysControls, control, &KeyCodeEntry::m_NameControl);
    if (found == m_KeysControls.end()) {
        m_KeysControls.push_back({key, control});
    } else {
        found->m_Key = key;
    }
}

Vec2 WalkDirection() {
    // A control bound to KeyCode::None looks the same as one without an entry, so both fall back
    // to the default letter.
    const auto bound = [](eControlName control, KeyCode unbound) {
        const KeyCode key = KeyFor(control);
        return key == KeyCode::None ? unbound : key;
    };
    // Each axis takes its negative pair of keys first, then its positive pair: left before right,
    // down before up.
    const Vec2 keys{Input::Axis(KeyCode::LeftArrow, bound(eControlName::move_left, KeyCode::A), KeyCode::RightArrow,
                                bound(eControlName::move_right, KeyCode::D)),
                    Input::Axis(KeyCode::DownArrow, bound(eControlName::move_down, KeyCode::S), KeyCode::UpArrow,
                                bound(eControlName::move_up, KeyCode::W))};
    return m_JoystickDirection + keys;
}

}  // namespace ebrin::Controls
