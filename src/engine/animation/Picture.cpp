#include "engine/animation/Picture.h"

#include <fmt/core.h>

#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/format/DataNode.h"

namespace ebrin {

Ref<SceneObject> FindAnimated(SceneObject& root, std::string_view name) {
    if (name.empty()) return root;
    const Ref<SceneObject> found = root.FindDescendant(name);
    if (!found) throw ContentError(fmt::format("there is no \"{}\" to animate", name));
    return found;
}

Picture::Picture(const SceneObject& object)
    : m_Sprite(object.GetComponent<SpriteRenderer>()), m_WorldText(object.GetComponent<WorldText>()) {}

void Picture::SetSprite(const AssetRef<Sprite>& sprite) const {
    if (m_Sprite) m_Sprite->SetSprite(sprite);
}

void Picture::SetMirrored(bool mirrored) {
    if (std::exchange(m_IsMirrored, mirrored) != mirrored && m_Sprite) m_Sprite->SetFlipX(mirrored);
}

Color Picture::GetColor() const {
    if (m_Sprite) return m_Sprite->GetColor();
    return m_WorldText ? m_WorldText->GetColor() : Color::White();
}

void Picture::SetColor(Color color) const {
    if (m_Sprite) m_Sprite->SetColor(color);
    if (m_WorldText) m_WorldText->SetColor(color);
}

float Picture::Alpha() const {
    return GetColor().a;
}

void Picture::SetAlpha(float alpha) const {
    SetColor(GetColor().WithAlpha(alpha));
}

}  // namespace ebrin
