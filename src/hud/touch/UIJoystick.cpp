/*
 * Turns a drag on the joystick's background into the shared Controls::m_JoystickDirection, moves
 * the knob to match and tells the player when to start or stop sprinting. The direction is cut to
 * length 1 before the knob and the sprint test use it. Release, start and disabling set it back to
 * zero.
 */
#include "hud/touch/UIJoystick.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Device.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/controls/Controls.h"
#include "foundation/geometry/Directions.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// Lengths of the direction
constexpr float kAlmostSprinting = 0.7f;
constexpr float kSprinting = 0.9f;

/// The direction is at full length a fifth of the background's size away from its centre.
constexpr float kSensitivity = 5;
/// The knob travels this many times less than the background is wide.
constexpr float kKnobTravelDivisor = 3.5f;

// With the pivot at 1, a share of -0.5 gives 0 and a share of 0 gives 1. With another pivot, a
// share of 0.2 already gives 1.
float Deflection(float share, float pivot) {
    return pivot == 1 ? 2 * share + 1 : kSensitivity * share;
}

}  // namespace

REGISTER_COMPONENT(UIJoystick);

void UIJoystick::OnStart() {
    Controls::m_JoystickDirection = {};
    if (Device::RunningPlatform() != DevicePlatform::WindowsPlayer) return;
    bgImg->SetEnabled(false);
    jsImg->SetEnabled(false);
    bgImg->Object().SetActive(false);
}

// A hidden joystick never hears of the finger's release.
void UIJoystick::OnDisable() {
    Controls::m_JoystickDirection = {};
}

void UIJoystick::OnDrag(const PointerEvent& event) {
    UiRect& background = bgImg->GetRect();
    // A finger that leaves the background keeps the last direction.
    if (!background.Contains(event.m_Position)) return;
    const Vec2 share = background.ToLocal(event.m_Position) / background.Size();
    // A reference, so each change below acts on the shared direction at once.
    Vec2& direction = Controls::m_JoystickDirection;
    direction = {Deflection(share.x, background.Pivot().x), Deflection(share.y, background.Pivot().y)};

    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    const float length = glm::length(direction);
    // Fires only when the length rises past the threshold, not for as long as it stays above.
    if (length >= kAlmostSprinting && m_OldMagnitude < kAlmostSprinting) m_Animator->SetTrigger("PrepareSprint");
    // Only longer directions are cut: (3, 4) has length 5 and becomes (0.6, 0.8), while short ones
    // keep their length.
    if (length > 1) direction /= length;
    m_OldMagnitude = glm::length(direction);
    MoveKnob(direction);

    // The length is tested because a zero direction cannot be normalized.
    if (MatchSprint(*player) && length > 0) {
        const Vec2 unit = glm::normalize(direction);
        direction = Utils::GetNormalizedDirection(unit.x, unit.y);
    }
}

bool UIJoystick::MatchSprint(Player& player) const {
    // At length 0.95 a player who is not sprinting is sent the command once its state differs, and
    // one who already sprints is sent nothing. The result tells OnDrag whether a command went out.
    const bool wantsSprint = m_OldMagnitude > kSprinting;
    if (wantsSprint == (player.m_SpeedState == eSpeedState::Sprinting)) return false;
    wantsSprint ? player.CmdSprint() : player.CmdUnSprint();
    return true;
}

void UIJoystick::Release() {
    Controls::m_JoystickDirection = {};
    MoveKnob({});
}

void UIJoystick::MoveKnob(Vec2 direction) {
    // On a background 350 wide, a full push to the right moves the knob by 100.
    jsImg->GetRect().SetOffset(direction * bgImg->GetRect().Size() / kKnobTravelDivisor);
    m_Animator->SetFloat("Magnitude", glm::length(direction));
}

}  // namespace ebrin
