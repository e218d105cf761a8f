#pragma once

#include "engine/physics/Collider2D.h"

namespace ebrin {

/// A zone in which the follow camera looks aside.
class CameraMMO2DOnCollision : public Component, public TriggerListener {
public:
    COMPONENT(CameraMMO2DOnCollision, Component, m_Offset)

    Vec2 m_Offset;

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;
};

/// A zone that widens the view by a step for each collider in it, whoever's that is.
class ScalableCameraOnCollision : public Component, public TriggerListener {
public:
    COMPONENT(ScalableCameraOnCollision, Component)

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;
};

}  // namespace ebrin
