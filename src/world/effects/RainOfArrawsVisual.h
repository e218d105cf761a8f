#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Drops arrows on a disc for as long as it lives. Each arrow's own animation removes it.
class RainOfArrawsVisual : public Component {
public:
    COMPONENT(RainOfArrawsVisual, Component, m_Speed, m_Radius, m_ArrawAnimation)
    HANDLERS(SpawnArraw)

    /// Seconds between two arrows.
    float m_Speed = 0.2f;
    float m_Radius = 5;
    Ref<SceneObject> m_ArrawAnimation;

    void SpawnArraw();
    void OnStart() override;
};

}  // namespace ebrin
