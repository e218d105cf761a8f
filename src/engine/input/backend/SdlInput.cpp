/*
 * Translates one SDL event at a time into the engine's input events and posts them to Input.
 * PostSdlInput chooses by the event's type: keys and mouse buttons are first mapped to a KeyCode
 * and go through PostKey, fingers go through PostFinger, and the other handled types are posted
 * directly. Positions arrive with y running down from the top and leave in pixels with y running
 * up. Nothing is remembered between events.
 */
#include "engine/input/backend/SdlInput.h"

#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace ebrin {
namespace {

// Relies on the codes after `first` being consecutive in KeyCode.
KeyCode KeyAfter(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

KeyCode KeyOfSdlKey(const SDL_Keysym& key) {
    // By place, because some layouts put other signs on the digit keys, and others have no Latin letters at all.
    const SDL_Scancode place = key.scancode;
    // SDL orders these places 1 to 9 and then 0, so the remainder brings the last one round: the 1
    // key gives 0 + 1 = 1, the 0 key (9 + 1) % 10 = 0.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0)
        return KeyAfter(KeyCode::Alpha0, (place - SDL_SCANCODE_1 + 1) % 10);
    // Up to Delete, 127, SDL's symbol is used as the KeyCode's value, and one that has no name
    // there becomes None. Latin letters are settled here, so they follow the layout.
    if (key.sym <= SDLK_DELETE) return EnumName(KeyCode{key.sym}).empty() ? KeyCode::None : KeyCode{key.sym};
    // For letters beyond that range: a Cyrillic letter such as 1092, in the place of the A key,
    // becomes KeyCode::A.
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return KeyAfter(KeyCode::A, place - SDL_SCANCODE_A);

    if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_0) return KeyAfter(KeyCode::Keypad0, (key.sym - SDLK_KP_1 + 1) % 10);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return KeyAfter(KeyCode::F1, key.sym - SDLK_F1);
    switch (key.sym) {
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_CAPSLOCK: return KeyCode::CapsLock;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        default: return KeyCode::None;
    }
}

KeyCode KeyOfSdlButton(int button) {
    if (button == SDL_BUTTON_RIGHT) return KeyOf(MouseButton::Right);
    if (button == SDL_BUTTON_MIDDLE) return KeyOf(MouseButton::Middle);
    // SDL counts left 1, middle 2, right 3 and then the extra buttons, so button 4 gives the code
    // three after Mouse0. Numbers past the last mouse button give None.
    const KeyCode key = KeyAfter(KeyCode::Mouse0, button - SDL_BUTTON_LEFT);
    return IsMouseButton(key) ? key : KeyCode::None;
}

void PostKey(InputEvent::Type type, KeyCode key) {
    if (key != KeyCode::None) Input::Post({type, key});
}

void PostFinger(InputEvent::Type type, const SDL_TouchFingerEvent& finger) {
    // A touch pad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger as fractions of the window, so no scale is needed: (0.25, 0.25) on 800 by
    // 600 pixels becomes (200, 450).
    Input::Post({type, {}, Vec2(finger.x, 1 - finger.y) * Vec2(Screen::Size()), static_cast<int>(finger.fingerId)});
}

}  // namespace

void PostSdlInput(const SDL_Event& event, float pixelsPerPoint) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_KEYDOWN:
            return PostKey(event.key.repeat ? Type::KeyRepeat : Type::KeyDown, KeyOfSdlKey(event.key.keysym));
        case SDL_KEYUP: return PostKey(Type::KeyUp, KeyOfSdlKey(event.key.keysym));
        case SDL_TEXTINPUT: return Input::Post(InputEvent::Text(event.text.text));
        case SDL_MOUSEBUTTONDOWN: return PostKey(Type::KeyDown, KeyOfSdlButton(event.button.button));
        case SDL_MOUSEBUTTONUP: return PostKey(Type::KeyUp, KeyOfSdlButton(event.button.button));
        case SDL_MOUSEMOTION: {
            // Motion comes in points. With 2 pixels to a point and a height of 1200, y = 100 is
            // 200 pixels from the top and becomes 1200 - 1 - 200 = 999.
            const Vec2 fromTop = Vec2(event.motion.x, event.motion.y) * pixelsPerPoint;
            return Input::Post(InputEvent::MouseMove({fromTop.x, Screen::Height() - 1 - fromTop.y}));
        }
        case SDL_MOUSEWHEEL: return Input::Post(InputEvent::Wheel({event.wheel.preciseX, event.wheel.preciseY}));
        case SDL_FINGERDOWN: return PostFinger(Type::FingerDown, event.tfinger);
        case SDL_FINGERMOTION: return PostFinger(Type::FingerMove, event.tfinger);
        case SDL_FINGERUP: return PostFinger(Type::FingerUp, event.tfinger);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post({Type::FocusLost});
            return;
    }
}

}  // namespace ebrin
