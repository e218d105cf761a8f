#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Player;
class SpriteRenderer;

/// Puts a sprite in front of its player or behind it, by where that faces.
class VisualSortingOnDirection : public Component {
public:
    COMPONENT(VisualSortingOnDirection, Component, m_Player, m_SpriteRenderer, m_LayerDown, m_LayerLeft, m_LayerRight,
              m_LayerUp)

    Ref<Player> m_Player;
    Ref<SpriteRenderer> m_SpriteRenderer;
    int m_LayerDown = 0;
    int m_LayerLeft = 0;
    int m_LayerRight = 0;
    int m_LayerUp = 0;

    void OnUpdate() override;
};

class TovraDepthOnStaticObject : public Component {
public:
    COMPONENT(TovraDepthOnStaticObject, Component, m_Offset)

    OptionalRef<SceneObject> m_Offset;
};

}  // namespace ebrin
