#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Entity;
class SpriteRenderer;

/// The marker under the local player's target.
class UIIndicator : public Component {
public:
    COMPONENT(UIIndicator, Component, m_Sprite)

    Ref<SpriteRenderer> m_Sprite;
    Ref<Entity> m_Target;

    void OnUpdate() override;
};

}  // namespace ebrin
