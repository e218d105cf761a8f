/*
 * Each late update chooses an offset from the player's look and the current zone, then eases the
 * camera towards the target plus that offset. Two routines work alongside it: one takes over the
 * position during a shake, the other moves the zone's share of the offset a little each frame.
 */
#include "appearance/cameras/CameraMMO2D.h"

#include "engine/core/Random.h"
#include "engine/render/world/PixelPerfectCamera.h"
#include "engine/scene/Register.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(CameraMMO2D);

void CameraMMO2D::OnLateUpdate() {
    if (!target) return;
    if (const auto pixels = Object().GetComponent<PixelPerfectCamera>()) pixels->SetAnchor(target);

    const float look = m_Player ? m_Player->m_LookAnim.y : 0;
    offset = m_ZoneOffset + (look > 0 ? offsetTop : look < 0 ? offsetDown : offsetMiddle);
    // The offset is worked out before this return because the shake adds its jolts to it.
    if (IsShaking()) return;

    const Vec2 position = Object().Position2D();
    const Vec2 goal = target->Position2D() + offset;
    const bool isFar = glm::distance(position, goal) > damp;
    // With damp at 5 and 60 frames a second, a frame covers about 5 / 60, or a twelfth, of the
    // remaining way. A goal more than 5 units off is not eased to: the camera goes straight to the
    // target.
    Object().SetPosition(isFar ? target->Position2D() : Lerp(position, goal, Time::Delta() * damp));
}

void CameraMMO2D::ShakeCamera(float intensity, float stepSeconds, int steps) {
    m_CheckCamera.Stop();
    m_CheckCamera = StartRoutine(CheckCameraEnumerator(intensity, stepSeconds, steps));
}

Routine CameraMMO2D::CheckCameraEnumerator(float intensity, float stepSeconds, int steps) {
    // The target is tested before each jolt, as it may have gone while the routine waited.
    for (int step = 0; step < steps && target; ++step) {
        const Vec2 jolt{Random::Float(0, intensity), Random::Float(0, intensity)};
        Object().SetPosition(target->Position2D() + offset + jolt);
        co_await Seconds{stepSeconds};
    }
}

void CameraMMO2D::EaseZoneOffsetTo(Vec2 goal) {
    m_ZoneEase.Stop();
    m_ZoneEase = StartRoutine(GoToGoalSmoothy(goal));
}

Routine CameraMMO2D::GoToGoalSmoothy(Vec2 goal) {
    constexpr float kStep = 0.1f;
    // Ending within one step avoids overshooting and never normalizes a zero vector. From 0 to
    // 0.35 along one axis it takes three steps, and the last 0.05 is set exactly.
    while (glm::distance(m_ZoneOffset, goal) > kStep) {
        m_ZoneOffset += glm::normalize(goal - m_ZoneOffset) * kStep;
        co_await NextFrame{};
    }
    m_ZoneOffset = goal;
}

}  // namespace ebrin
