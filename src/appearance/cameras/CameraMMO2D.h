#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Player;

/// The main camera's way of following: it eases after its target, a little ahead of where the player looks.
class CameraMMO2D : public Component {
public:
    COMPONENT(CameraMMO2D, Component, target, offsetTop, offsetDown, offsetMiddle, damp)

    OptionalRef<SceneObject> target;
    /// Without one, the middle offset holds.
    Ref<Player> m_Player;
    /// The one in use: that of the look, plus that of a zone.
    Vec2 offset;
    Vec2 offsetTop;
    Vec2 offsetDown;
    Vec2 offsetMiddle;
    /// The rate of easing, and also the distance beyond which it jumps.
    float damp = 5;

    /// Jolts the camera `steps` times, each by up to `intensity` units, and does not follow meanwhile.
    void ShakeCamera(float intensity, float stepSeconds, int steps);
    bool IsShaking() const { return static_cast<bool>(m_CheckCamera); }

    /// Takes over from any earlier ease, so that two zones never pull against each other.
    void EaseZoneOffsetTo(Vec2 goal);

    void OnLateUpdate() override;

private:
    Routine CheckCameraEnumerator(float intensity, float stepSeconds, int steps);
    Routine GoToGoalSmoothy(Vec2 goal);

    Vec2 m_ZoneOffset;
    RoutineHandle m_CheckCamera;
    RoutineHandle m_ZoneEase;
};

}  // namespace ebrin
