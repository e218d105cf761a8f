/*
 * Turns key names into input events, with frames run after the presses and again after the
 * releases. The names are all resolved before the first event is posted, so a misspelt one in a
 * chord leaves no key down. `key` and `hold` release what they press; `keydown` leaves keys down
 * for a later `keyup`.
 */
#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "journey/Journey.h"

namespace ebrin::journey {
namespace {

/// A KeyCode's name in any case, or a digit. "LeftShift+W" is two keys.
std::vector<KeyCode> KeysNamed(const std::string& names) {
    std::vector<KeyCode> keys;
    for (const std::string_view name : Split(names, '+')) {
        const auto found = std::ranges::find_if(Enumerators<KeyCode>(), [name](const Enumerator& key) {
            // `1` matches Alpha1 through the second test, which unlike the first minds case.
            return EqualsIgnoringCase(key.m_Name, name) || key.m_Name == fmt::format("Alpha{}", name);
        });
        if (found == Enumerators<KeyCode>().end())
            throw std::runtime_error(fmt::format("there is no key named {}", name));
        keys.push_back(static_cast<KeyCode>(found->m_Value));
    }
    return keys;
}

void PressKeys(Journey& journey, const std::vector<KeyCode>& keys) {
    // All go down in the order written before a frame runs, so in `LeftControl+A` the modifier is
    // already there for the A.
    for (const KeyCode key : keys) Input::Post(InputEvent::KeyDown(key));
    // A letter by itself also types, and its code is its character.
    if (keys.size() == 1 && keys[0] >= KeyCode::A && keys[0] <= KeyCode::Z) {
        Input::Post(InputEvent::Text({static_cast<char>(keys[0])}));
    }
    journey.RunFrames();
}

void ReleaseKeys(Journey& journey, const std::vector<KeyCode>& keys) {
    for (const KeyCode key : keys) Input::Post(InputEvent::KeyUp(key));
    journey.RunFrames();
}

void Key(Journey& journey, Arguments& arguments) {
    const std::vector<KeyCode> keys = KeysNamed(arguments.Word());
    PressKeys(journey, keys);
    ReleaseKeys(journey, keys);
}

void Hold(Journey& journey, Arguments& arguments) {
    const std::vector<KeyCode> keys = KeysNamed(arguments.Word());
    // Read before the keys go down, so that a failure here leaves none held.
    const auto seconds = arguments.Number<double>();
    PressKeys(journey, keys);
    journey.RunFor(seconds);
    ReleaseKeys(journey, keys);
}

}  // namespace

REGISTER_STEP("key", Key);
REGISTER_STEP("hold", Hold);
REGISTER_STEP("keydown",
              [](Journey& journey, Arguments& arguments) { PressKeys(journey, KeysNamed(arguments.Word())); });
REGISTER_STEP("keyup",
              [](Journey& journey, Arguments& arguments) { ReleaseKeys(journey, KeysNamed(arguments.Word())); });

}  // namespace ebrin::journey
