#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace ebrin {

/// One thing that the player did. Positions are in screen pixels, y up.
struct InputEvent {
    /// Mouse buttons are keys. KeyRepeat is what a held key sends to a text field.
    enum class Type { KeyDown, KeyRepeat, KeyUp, Text, MouseMove, Wheel, FingerDown, FingerMove, FingerUp, FocusLost };

    Type m_Type = Type::KeyDown;
    KeyCode m_Key = KeyCode::None;
    /// For the wheel: the notches turned, positive away from the player and to the right.
    Vec2 m_Position;
    int m_Finger = 0;
    std::string m_Text;

    static InputEvent KeyDown(KeyCode key) { return {Type::KeyDown, key}; }
    static InputEvent KeyUp(KeyCode key) { return {Type::KeyUp, key}; }
    static InputEvent Text(std::string text) { return {.m_Type = Type::Text, .m_Text = std::move(text)}; }
    static InputEvent MouseMove(Vec2 position) { return {Type::MouseMove, {}, position}; }
    static InputEvent Wheel(Vec2 notches) { return {Type::Wheel, {}, notches}; }
    static InputEvent FingerDown(int finger, Vec2 position) { return {Type::FingerDown, {}, position, finger}; }
    static InputEvent FingerMove(int finger, Vec2 position) { return {Type::FingerMove, {}, position, finger}; }
    static InputEvent FingerUp(int finger, Vec2 position) { return {Type::FingerUp, {}, position, finger}; }
};

}  // namespace ebrin
