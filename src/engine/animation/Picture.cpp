/*
 * Finds the object to animate and lets an animation set its sprite, mirroring, colour and alpha
 * without knowing which components show them. The components are looked up once, at construction,
 * so one that is added later goes unnoticed. The setters pass over those that are absent.
 */
#include "engine/animation/Picture.h"

#include <fmt/core.h>

#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/format/DataNode.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace ebrin {

Ref<SceneObject> FindAnimated(SceneObject& root, std::string_view name) {
    if (name.empty()) return root;
    const Ref<SceneObject> found = root.FindDescendant(name);
    if (!found) throw ContentError(fmt::format("there is no \"{}\" to animate", name));
    return found;
}

// m_Image is m_Graphic seen as an Image, so it must be set up after it. A Graphic of another kind
// takes colours but no sprites.
Picture::Picture(const SceneObject& object)
    : m_Sprite(object.GetComponent<SpriteRenderer>()),
      m_WorldText(object.GetComponent<WorldText>()),
      m_Graphic(object.GetComponent<Graphic>()),
      m_Image(m_Graphic.As<Image>()),
      m_Group(object.GetComponent<CanvasGroup>()) {}

// Most frames show the frame already shown, and a copy of the handle is not free.
void Picture::SetSprite(const AssetRef<Sprite>& sprite) const {
    if (SpriteRenderer* renderer = m_Sprite.Get(); renderer && renderer->GetSprite() != sprite) {
        renderer->SetSprite(sprite);
    }
    if (Image* image = m_Image.Get(); image && image->GetSprite() != sprite) image->SetSprite(sprite);
}

void Picture::SetMirrored(bool mirrored) {
    // The comparison is with the last request, not with the renderer's own flip.
    if (std::exchange(m_IsMirrored, mirrored) != mirrored && m_Sprite) m_Sprite->SetFlipX(mirrored);
}

Color Picture::GetColor() const {
    // Reading stops at the first component found, while SetColor writes to all of them.
    if (m_Sprite) return m_Sprite->GetColor();
    if (m_Graphic) return m_Graphic->GetColor();
    return m_WorldText ? m_WorldText->GetColor() : Color::White();
}

void Picture::SetColor(Color color) const {
    if (m_Sprite) m_Sprite->SetColor(color);
    if (m_Graphic) m_Graphic->SetColor(color);
    if (m_WorldText) m_WorldText->SetColor(color);
}

float Picture::Alpha() const {
    return m_Group ? m_Group->m_Alpha : GetColor().a;
}

void Picture::SetAlpha(float alpha) const {
    // A CanvasGroup goes first, here as in Alpha(), and the colour's own alpha is then left as it
    // was.
    if (m_Group) {
        m_Group->m_Alpha = alpha;
    } else {
        SetColor(GetColor().WithAlpha(alpha));
    }
}

}  // namespace ebrin
