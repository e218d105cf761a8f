#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Entity;

/// A plain sprite, scaled to the health of the entity that carries it. The dead show none.
class UIHealthBarIndicator : public Component {
public:
    COMPONENT(UIHealthBarIndicator, Component, m_Panel, m_Bar, m_Entity)

    void OnUpdate() override;

private:
    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_Bar;
    /// The nearest on or above its object, when not set.
    OptionalRef<Entity> m_Entity;
    float m_CacheHealthPct = -1;
};

}  // namespace ebrin
