/*
 * Feeds events to Input and checks what each frame then reports. Input is static, so keys and
 * fingers held in one frame carry into the next, and each test ends with what it pressed let go.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"

namespace ebrin {
namespace {

void FrameWith(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) Input::Post(event);
    Input::BeginFrame(0.02f);
}

TEST(Input, KeysHaveEdgesForOneFrameAndTypeReturn) {
    // Return goes down and up within one frame and shows both edges, and it adds the carriage
    // return to the typed text.
    FrameWith({InputEvent::KeyDown(KeyCode::W), InputEvent::Text("é"), InputEvent::KeyDown(KeyCode::Return),
               InputEvent::KeyUp(KeyCode::Return), InputEvent::KeyDown(KeyCode::None),
               InputEvent::KeyDown(KeyCode{9999})});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return) && Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::None) || Input::GetKey(KeyCode{9999}));
    EXPECT_EQ(Input::TypedText(), "é\r");

    FrameWith();
    EXPECT_FALSE(Input::AnyKeyDown());
    // W is still held from the first frame, so the result is 1; None merely fills the unused slot.
    EXPECT_EQ(Input::Axis(KeyCode::S, KeyCode::None, KeyCode::UpArrow, KeyCode::W), 1);

    FrameWith({{InputEvent::Type::FocusLost}});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_EQ(Input::Axis(KeyCode::S, KeyCode::None, KeyCode::UpArrow, KeyCode::W), 0);
}

TEST(Input, AClickWithinOneFrameIsSeenAsAPressThenARelease) {
    Input::SetMouseAsFinger(true);
    // These events take three frames to play out: the press at (5, 5), the release at (6, 5), then
    // the final move, which must not shift where the release is seen.
    FrameWith({InputEvent::MouseMove({5, 5}), InputEvent::KeyDown(KeyCode::Mouse0), InputEvent::MouseMove({6, 5}),
               InputEvent::KeyUp(KeyCode::Mouse0), InputEvent::MouseMove({90, 90})});
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(5, 5));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].m_Phase, TouchPhase::Began);

    FrameWith();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(6, 5));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].m_Phase, TouchPhase::Ended);

    FrameWith();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::HasPendingEvents());
}

TEST(Input, OnlyTheFirstFingerIsTheMouse) {
    FrameWith({InputEvent::FingerDown(7, {10, 10}), InputEvent::FingerDown(8, {50, 50})});
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));

    // Finger 8 moves by 2 and lifts 3 further on, so its delta for the frame is 55 - 50 = 5, while
    // the mouse stays with finger 7.
    FrameWith({InputEvent::FingerMove(8, {52, 50}), InputEvent::FingerUp(8, {55, 50})});
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].m_Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].m_Delta, Vec2(5, 0));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));

    FrameWith({InputEvent::FingerUp(7, {10, 10})});
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
}

}  // namespace
}  // namespace ebrin
