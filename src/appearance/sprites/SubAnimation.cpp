#include "appearance/sprites/SubAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(SubAnimation);

void FileSprites(SpriteTable& table, std::span<const AssetRef<Sprite>> sprites, Direction facing) {
    for (const AssetRef<Sprite>& sprite : sprites) {
        if (sprite) table[sprite->Name()] = {facing, sprite};
    }
}

AssetRef<Sprite> FindSprite(const SpriteTable& table, std::string_view frameName) {
    const auto found = table.find(frameName);
    return found == table.end() ? nullptr : found->second.m_Sprite;
}

void SubAnimation::SetSortingOrder(int order) {
    renderer->SetSortingOrder(order);
}

}  // namespace ebrin
