#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace ebrin {

enum class eControlName : std::uint8_t {
    move_up,
    move_down,
    move_left,
    move_right,
    skill_1,
    skill_2,
    skill_3,
    skill_4,
    skill_5,
    item_1,
    item_2,
    item_3,
    item_4,
    item_5,
    bag_menu,
    quests_menu,
    map_menu,
    stuff_menu,
    guild_menu,
    spell_menu,
    craft_menu,
    chat,
    menu,
    friends_menu,
    achievements,
    target,
    Max
};

/// One key binding. These names are part of the format of the file that stores the bindings.
struct KeyCodeEntry {
    KeyCode m_Key = KeyCode::None;
    eControlName m_NameControl = eControlName::move_up;
    FIELDS(KeyCodeEntry, m_Key, m_NameControl)
};

/// What the interface tells the player character about its controls.
namespace Controls {

/// The live bindings in the order they were first made. Empty until the key-binding window starts.
extern std::vector<KeyCodeEntry> m_KeysControls;

/// The on-screen joystick; zero when released.
extern Vec2 m_JoystickDirection;

/// None for a control without a binding.
KeyCode KeyFor(eControlName control);

/// A control that is bound already keeps its place.
void Bind(eControlName control, KeyCode key);

/// Where the player means to walk: the joystick plus the bound walking keys (W A S D while unbound) and the arrows.
/// Not clamped, so a key and the joystick together ask for more than one speed.
Vec2 WalkDirection();

}  // namespace Controls

}  // namespace ebrin
