#pragma once

#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace ebrin {

class CanvasGroup;
class Graphic;
class Image;
class SceneObject;
class Sprite;
class SpriteRenderer;
class WorldText;

/// The descendant of that name, or `root` for none. Throws when it is missing.
Ref<SceneObject> FindAnimated(SceneObject& root, std::string_view name);

/// Whatever an object shows, in the world or in the interface, as an animation sees it. What the object lacks is
/// not set, and reads as white.
class Picture {
public:
    explicit Picture(const SceneObject& object);

    void SetSprite(const AssetRef<Sprite>& sprite) const;
    /// Leaves alone a sprite that no animation has mirrored.
    void SetMirrored(bool mirrored);

    Color GetColor() const;
    void SetColor(Color color) const;
    float Alpha() const;
    void SetAlpha(float alpha) const;

private:
    Ref<SpriteRenderer> m_Sprite;
    Ref<WorldText> m_WorldText;
    Ref<Graphic> m_Graphic;
    Ref<Image> m_Image;
    Ref<CanvasGroup> m_Group;
    bool m_IsMirrored = false;
};

}  // namespace ebrin
