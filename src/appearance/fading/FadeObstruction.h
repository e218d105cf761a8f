#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Collider2D;
class SpriteRenderer;

/// Lets the tracked colliders be seen through the decor that stands in front of them.
class FadeObstruction : public Component {
public:
    COMPONENT(FadeObstruction, Component, m_AlphaColorChanged, m_AlphaColorBase)

    void AddObjectToFadeWith(const Ref<Collider2D>& collider) { m_ObjectToFadeWith.push_back(collider); }
    void RemovebjectToFadeWith(const Ref<Collider2D>& collider);

    /// The decor that some camera sees.
    static std::vector<Ref<SpriteRenderer>> m_FadeObstruct;
    static void AddObstructObject(const Ref<SpriteRenderer>& decor);
    static void RemoveObstructObject(const Ref<SpriteRenderer>& decor);

    void OnFixedUpdate() override;

private:
    using Decor = std::vector<Ref<SpriteRenderer>>;

    bool HidesSomething(const SpriteRenderer& decor) const;

    std::vector<Ref<Collider2D>> m_ObjectToFadeWith;
    /// What is faded now.
    Decor m_DecorsInCache;
    float m_AlphaColorChanged = 0.5f;
    float m_AlphaColorBase = 1;
};

/// Marks the child whose capsule collider is to be seen through decor.
class FadeObstructionWith : public Component {
public:
    COMPONENT(FadeObstructionWith, Component)

    /// Hands the collider to the scene's FadeObstruction, if there is one.
    void Track() const;
};

/// Decor that fades in front of the player.
class FadeOnObstruct : public Component {
public:
    COMPONENT(FadeOnObstruct, Component, m_SpriteRenderer)

    Ref<SpriteRenderer> m_SpriteRenderer;

    void OnCreate() override;
    void OnDestroy() override { FadeObstruction::RemoveObstructObject(m_SpriteRenderer); }
};

}  // namespace ebrin
