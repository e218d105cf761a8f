#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class CircleCollider2D;

/// The circle around a player that enters zone areas. The larger it is, the earlier zones load.
class PlayerEnvironmentLoading : public Component {
public:
    COMPONENT(PlayerEnvironmentLoading, Component, m_CircleCollider, m_RadiusPC, m_DefaultRadius)

    void OnStart() override;

    Ref<CircleCollider2D> m_CircleCollider;
    /// The one that is used, on every platform.
    float m_RadiusPC = 0;
    float m_DefaultRadius = 0;
};

}  // namespace ebrin
