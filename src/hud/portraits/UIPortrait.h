#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Entity;
class Image;
class Sprite;

/// The face of an entity: the theme's `portrait`.
class UIPortrait : public Component {
public:
    COMPONENT(UIPortrait, Component, m_Panel, m_Face, m_FaceRectangle, m_KeepSize, m_SizeResize)

    /// Cheap enough for every frame: it redraws only for another target or another picture.
    void SetTarget(const Ref<Entity>& target);
    void UpdatePortrait();

    Ref<SceneObject> m_Panel;
    Ref<Entity> m_Target;
    Ref<Image> m_Face;

private:
    void MakePortrait(const Entity& entity);

    Ref<SceneObject> m_FaceRectangle;
    /// Only a player's face is scaled.
    bool m_KeepSize = false;
    /// How many pixels of a player's picture go across the face's rectangle at its own size.
    std::int32_t m_SizeResize = 12;
    AssetRef<Sprite> m_Shown;
};

}  // namespace ebrin
