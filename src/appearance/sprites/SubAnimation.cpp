/*
 * Files and finds sprites by frame name, and moves a picture while keeping hit pushes apart from
 * its resting place. The renderer's local position is the rest position plus m_Pushed, and the
 * last three methods work on that sum.
 */
#include "appearance/sprites/SubAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(SubAnimation);

void FileSprites(SpriteTable& table, std::span<const AssetRef<Sprite>> sprites, Direction facing) {
    for (const AssetRef<Sprite>& sprite : sprites) {
        // A null entry has no name to be filed under.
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

void SubAnimation::Push(Vec2 push) {
    // Read before m_Pushed changes, since RestPosition subtracts it. From rest x = 5, a push of 2
    // draws at 7, and a push of -2 returns to 5.
    const Vec3 rest = RestPosition();
    m_Pushed += Vec3(push, 0);
    SetRestPosition(rest);
}

Vec3 SubAnimation::RestPosition() const {
    return renderer->Object().LocalPosition() - m_Pushed;
}

void SubAnimation::SetRestPosition(Vec3 position) {
    renderer->Object().SetLocalPosition(position + m_Pushed);
}

}  // namespace ebrin
