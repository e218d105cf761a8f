#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class SpriteRenderer;

/// The world map's camera. It follows the player, or goes where it is sent, and stays over the map's picture.
class CameraMMO2DMap : public Component {
public:
    COMPONENT(CameraMMO2DMap, Component, target, offset, m_SpriteRenderer, damp)

    OptionalRef<SceneObject> target;
    Vec2 offset;
    OptionalRef<SpriteRenderer> m_SpriteRenderer;
    float damp = 30;
    bool m_DontFollow = false;
    Vec2 m_Destination;

    void RecenterToPlayer() { m_DontFollow = false; }
    void SetMapRenderer(const Ref<SpriteRenderer>& picture) { m_SpriteRenderer = picture; }
    void MoveCamera(Vec2 direction) { MoveCameraToDestination(Object().Position2D() + direction); }
    void MoveCameraToDestination(Vec2 destination);

    void OnLateUpdate() override;
};

}  // namespace ebrin
