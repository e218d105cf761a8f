/*
 * Declares a component that holds eight arrow sprites and shows the one matching its target's
 * direction.
 */
#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Entity;
class Sprite;
class SpriteRenderer;

/// The arrow at the local player's feet, which shows where it faces.
class UIIndicatorPlayer : public Component {
public:
    COMPONENT(UIIndicatorPlayer, Component, m_SpriteLeft, m_SpriteLeftUp, m_SpriteUp, m_SpriteRightUp, m_SpriteRight,
              m_SpriteRightDown, m_SpriteDown, m_SpriteLeftDown, m_CurrentSprite)

    Ref<SpriteRenderer> m_CurrentSprite;
    // Not in the COMPONENT list, unlike the sprites and the renderer. The arrow is hidden while
    // this is null.
    Ref<Entity> m_Target;

    void OnUpdate() override;

private:
    // Expects a unit vector, because x and y are compared with a fixed threshold; another length
    // would shift the borders between the arrows.
    AssetRef<Sprite> SpriteFor(Vec2 facing) const;

    AssetRef<Sprite> m_SpriteLeft;
    AssetRef<Sprite> m_SpriteLeftUp;
    AssetRef<Sprite> m_SpriteUp;
    AssetRef<Sprite> m_SpriteRightUp;
    AssetRef<Sprite> m_SpriteRight;
    AssetRef<Sprite> m_SpriteRightDown;
    AssetRef<Sprite> m_SpriteDown;
    AssetRef<Sprite> m_SpriteLeftDown;
};

}  // namespace ebrin
