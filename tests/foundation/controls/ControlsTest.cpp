/*
 * Feeds key events and a joystick value into the walking controls and compares the direction that
 * comes out. The binding table and the input state are static, so the table-driven test clears the
 * bindings and releases its key on each pass.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "foundation/controls/Controls.h"

namespace ebrin {
namespace {

struct Walk {
    const char* m_Case;
    KeyCode m_UpBoundTo;
    KeyCode m_Held;
    Vec2 m_Direction;
};

TEST(Controls, WalkingFollowsTheBoundKeysAndTheArrows) {
    const Walk walks[] = {
        {"unbound W", KeyCode::None, KeyCode::W, {0, 1}},
        {"unbound D", KeyCode::None, KeyCode::D, {1, 0}},
        {"rebound I", KeyCode::I, KeyCode::I, {0, 1}},
        {"W once rebound", KeyCode::I, KeyCode::W, {0, 0}},
        {"arrow while unbound", KeyCode::None, KeyCode::UpArrow, {0, 1}},
        {"arrow once rebound", KeyCode::I, KeyCode::UpArrow, {0, 1}},
    };
    for (const Walk& walk : walks) {
        Controls::m_KeysControls.clear();
        // A row with None leaves the table empty, and W must then still walk up.
        if (walk.m_UpBoundTo != KeyCode::None) Controls::Bind(eControlName::move_up, walk.m_UpBoundTo);
        Input::Post(InputEvent::KeyDown(walk.m_Held));
        Input::BeginFrame(0.02f);
        EXPECT_EQ(Controls::WalkDirection(), walk.m_Direction) << walk.m_Case;
        Input::Post(InputEvent::KeyUp(walk.m_Held));
        // The release takes effect in a frame of its own; without it the key would still be held
        // in the next row.
        Input::BeginFrame(0.02f);
    }
}

TEST(Controls, AKeyAndTheJoystickAddUp) {
    Controls::m_JoystickDirection = {1, 0};
    Input::Post(InputEvent::KeyDown(KeyCode::D));
    Input::BeginFrame(0.02f);
    // Both sources give (1, 0) and the sum is neither clamped nor normalised.
    EXPECT_EQ(Controls::WalkDirection(), Vec2(2, 0));
}

}  // namespace
}  // namespace ebrin
