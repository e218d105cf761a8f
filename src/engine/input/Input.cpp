/*
 * Turns queued input events into a snapshot for each frame. Post appends to a queue; BeginFrame
 * clears what belonged to the previous frame, then applies events from the front until one has to
 * wait, and the getters read the result. Held keys, the mouse position and unlifted touches carry
 * over between frames, while presses, releases, wheel turns and typed text do not. Mouse and touch
 * feed each other: a leading finger drives the mouse and its left button, and that button can act
 * as a finger.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/ProcessState.h"

namespace ebrin {
namespace {

using EventType = InputEvent::Type;

constexpr float kWheelAxisPerNotch = 0.1f;
constexpr int kMouseFinger = 0;

class KeySet {
public:
    // Set indexes the bits unchecked, so a key has to pass this first, as SetKey ensures.
    static bool CanHold(KeyCode key) { return key > KeyCode::None && key <= KeyCode::Mouse6; }

    bool Has(KeyCode key) const { return CanHold(key) && m_Bits[static_cast<std::size_t>(key)]; }
    void Set(KeyCode key, bool value) { m_Bits[static_cast<std::size_t>(key)] = value; }
    bool IsEmpty() const { return m_Bits.none(); }

private:
    std::bitset<static_cast<std::size_t>(KeyCode::Mouse6) + 1> m_Bits;
};

/// What is forgotten at the start of each frame.
struct FrameInput {
    // A keyboard key tapped between two frames lands in both sets: GetKeyDown and GetKeyUp are
    // true while GetKey is already false.
    KeySet m_Pressed;
    KeySet m_Released;
    bool m_MouseClicked = false;
    Vec2 m_Wheel;
    std::string m_Typed;
    std::vector<InputEvent> m_Events;
};

bool IsLifted(const Touch& touch) {
    return touch.m_Phase == TouchPhase::Ended || touch.m_Phase == TouchPhase::Canceled;
}

struct InputState {
    std::deque<InputEvent> m_Pending;
    FrameInput m_Frame;
    KeySet m_Held;
    Vec2 m_Mouse;
    std::vector<Touch> m_Touches;
    /// The finger that stands in for the mouse.
    std::optional<int> m_LeadingFinger;
    bool m_MouseAsFinger = false;

    Touch* FindTouch(int finger) {
        const auto found = std::ranges::find(m_Touches, finger, &Touch::m_Finger);
        return found == m_Touches.end() ? nullptr : &*found;
    }

    // Lifted touches are erased first, since the reset would turn them Stationary and keep them
    // listed. Rebuilding a touch from three values also zeroes its delta.
    void ForgetLastFrame() {
        m_Frame = {};
        std::erase_if(m_Touches, IsLifted);
        for (Touch& touch : m_Touches) touch = {touch.m_Finger, TouchPhase::Stationary, touch.m_Position};
    }

    // An event that waits also holds back everything queued behind it, which keeps the order. With
    // a click's press and release both queued, one frame applies the press and sets
    // m_MouseClicked, and the release waits for the next. Moves and focus loss wait too, so the
    // pointer stays where it was clicked and the press is not undone in its own frame.
    bool MustWait(const InputEvent& event) {
        switch (event.m_Type) {
            case EventType::KeyDown:
            case EventType::KeyUp: return IsMouseButton(event.m_Key) && m_Frame.m_MouseClicked;
            case EventType::MouseMove:
            case EventType::FocusLost: return m_Frame.m_MouseClicked;
            case EventType::FingerDown:
            case EventType::FingerMove:
            case EventType::FingerUp: {
                const Touch* touch = FindTouch(event.m_Finger);
                if (touch) return touch->m_Phase == TouchPhase::Began || IsLifted(*touch);
                // Otherwise a new finger could take the lead and press the left button again in
                // the frame that released it.
                return m_Frame.m_Released.Has(KeyCode::Mouse0);
            }
            default: return false;
        }
    }

    void Apply(const InputEvent& event) {
        switch (event.m_Type) {
            case EventType::KeyDown:
                SetKey(event.m_Key, true);
                if (IsMouseFinger(event.m_Key)) BeginTouch(kMouseFinger, m_Mouse);
                [[fallthrough]];
            case EventType::KeyRepeat:
                if (event.m_Key == KeyCode::Return || event.m_Key == KeyCode::KeypadEnter) m_Frame.m_Typed += '\r';
                if (event.m_Key == KeyCode::Backspace) m_Frame.m_Typed += '\b';
                break;
            case EventType::KeyUp:
                SetKey(event.m_Key, false);
                if (IsMouseFinger(event.m_Key)) MoveTouch(kMouseFinger, m_Mouse, TouchPhase::Ended);
                break;
            case EventType::Text: m_Frame.m_Typed += event.m_Text; break;
            case EventType::MouseMove:
                m_Mouse = event.m_Position;
                if (m_MouseAsFinger) MoveTouch(kMouseFinger, m_Mouse, TouchPhase::Moved);
                break;
            case EventType::Wheel: m_Frame.m_Wheel += event.m_Position; break;
            case EventType::FingerDown: BeginTouch(event.m_Finger, event.m_Position); break;
            case EventType::FingerMove: MoveTouch(event.m_Finger, event.m_Position, TouchPhase::Moved); break;
            case EventType::FingerUp: MoveTouch(event.m_Finger, event.m_Position, TouchPhase::Ended); break;
            case EventType::FocusLost: ReleaseEverything(); break;
        }
    }

    bool IsMouseFinger(KeyCode key) const { return m_MouseAsFinger && key == KeyCode::Mouse0; }

    // Only a change counts: a second KeyDown for a held key records no press, and a KeyUp for a
    // key that is not held records no release.
    void SetKey(KeyCode key, bool held) {
        if (!KeySet::CanHold(key) || m_Held.Has(key) == held) return;
        m_Held.Set(key, held);
        (held ? m_Frame.m_Pressed : m_Frame.m_Released).Set(key, true);
        m_Frame.m_MouseClicked |= IsMouseButton(key);
    }

    // A finger takes the mouse only if none leads when it begins. Once the leader lifts, fingers
    // still down do not inherit the role; the next one to begin does.
    void BeginTouch(int finger, Vec2 position) {
        if (FindTouch(finger)) return;
        m_Touches.push_back({finger, TouchPhase::Began, position});
        if (m_LeadingFinger) return;
        m_LeadingFinger = finger;
        m_Mouse = position;
        SetKey(KeyCode::Mouse0, true);
    }

    // Deltas add up over the moves of a frame: from x = 10 to 12 and on to 15 gives 2, then 2 + 15
    // - 12 = 5.
    void MoveTouch(int finger, Vec2 position, TouchPhase phase) {
        Touch* touch = FindTouch(finger);
        if (!touch || IsLifted(*touch)) return;
        *touch = {finger, phase, position, touch->m_Delta + position - touch->m_Position};
        if (m_LeadingFinger != finger) return;
        m_Mouse = position;
        if (!IsLifted(*touch)) return;
        m_LeadingFinger.reset();
        SetKey(KeyCode::Mouse0, false);
    }

    void ReleaseEverything() {
        // Cancelling the leading finger also releases Mouse0, so the key loop finds it already up.
        for (const Touch& touch : m_Touches) MoveTouch(touch.m_Finger, touch.m_Position, TouchPhase::Canceled);
        for (int key = 0; key <= static_cast<int>(KeyCode::Mouse6); ++key) SetKey(static_cast<KeyCode>(key), false);
    }
} input;

ON_PROCESS_RESET(input = {}; Input::EventReceived().DisconnectAll());

}  // namespace

namespace Input {

bool GetKey(KeyCode key) {
    return input.m_Held.Has(key);
}

bool GetKeyDown(KeyCode key) {
    return input.m_Frame.m_Pressed.Has(key);
}

bool GetKeyUp(KeyCode key) {
    return input.m_Frame.m_Released.Has(key);
}

bool AnyKeyDown() {
    return !input.m_Frame.m_Pressed.IsEmpty();
}

bool IsShiftHeld() {
    return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift);
}

bool IsControlHeld() {
    return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl);
}

bool GetMouseButton(MouseButton button) {
    return GetKey(KeyOf(button));
}

bool GetMouseButtonDown(MouseButton button) {
    return GetKeyDown(KeyOf(button));
}

bool GetMouseButtonUp(MouseButton button) {
    return GetKeyUp(KeyOf(button));
}

Vec2 MousePosition() {
    return input.m_Mouse;
}

Vec2 WheelDelta() {
    return input.m_Frame.m_Wheel;
}

float Axis(KeyCode less, KeyCode alsoLess, KeyCode more, KeyCode alsoMore) {
    // Opposite sides cancel out as 1 - 1 = 0, and both keys of one side still count as 1.
    return static_cast<float>((GetKey(more) || GetKey(alsoMore)) - (GetKey(less) || GetKey(alsoLess)));
}

float WheelAxis() {
    return WheelDelta().y * kWheelAxisPerNotch;
}

std::span<const Touch> Touches() {
    return input.m_Touches;
}

const std::string& TypedText() {
    return input.m_Frame.m_Typed;
}

std::span<const InputEvent> Events() {
    return input.m_Frame.m_Events;
}

Signal<InputEvent>& EventReceived() {
    static Signal<InputEvent> signal;
    return signal;
}

void SetMouseAsFinger(bool enabled) {
    input.m_MouseAsFinger = enabled;
}

bool IsMouseAsFinger() {
    return input.m_MouseAsFinger;
}

void Post(InputEvent event) {
    input.m_Pending.push_back(std::move(event));
}

bool HasPendingEvents() {
    return !input.m_Pending.empty();
}

void BeginFrame(float seconds) {
    input.ForgetLastFrame();
    for (; HasPendingEvents() && !input.MustWait(input.m_Pending.front()); input.m_Pending.pop_front()) {
        input.Apply(input.m_Frame.m_Events.emplace_back(std::move(input.m_Pending.front())));
    }
    for (Touch& touch : input.m_Touches) touch.m_DeltaTime = seconds;
    // Listeners run after the whole batch is applied, so they see the frame's final state. What
    // they post joins the queue for a later frame.
    for (const InputEvent& event : Events()) EventReceived().Emit(event);
}

}  // namespace Input
}  // namespace ebrin
