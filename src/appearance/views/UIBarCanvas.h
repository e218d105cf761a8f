#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Entity;
class Image;
class WorldCanvas;

/// The bar over an entity. It shows health alone.
class UIBarCanvas : public Component {
public:
    COMPONENT(UIBarCanvas, Component, m_HealthBar, m_ImgHealthBar, m_Canvas, m_EntityParent)

    OptionalRef<SceneObject> m_HealthBar;
    OptionalRef<Image> m_ImgHealthBar;
    OptionalRef<WorldCanvas> m_Canvas;
    /// When set, its health is read at every fixed step.
    OptionalRef<Entity> m_EntityParent;

    void SetTarget(const Ref<Entity>& entity) { m_EntityParent = entity; }

    void ShowLifeBar();
    void HideLifeBar();
    void ShowAll() { ShowLifeBar(); }
    void HideAll() { HideLifeBar(); }

    void SetHealthPct(float share);
    void SetManaPct(float /*share*/) {}
    void SetCastPct(float /*share*/) {}

    void OnFixedUpdate() override;
};

}  // namespace ebrin
