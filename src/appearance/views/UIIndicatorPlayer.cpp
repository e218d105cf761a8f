/*
 * Turns the direction of the target's agent into one of eight arrow sprites at each update.
 */
#include "appearance/views/UIIndicatorPlayer.h"

#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "world/entity/Entity.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {

REGISTER_COMPONENT(UIIndicatorPlayer);

void UIIndicatorPlayer::OnUpdate() {
    // Zero stands for no target, no agent or no direction. It hides the arrow and must not reach
    // normalize, which divides by the length.
    const Vec2 facing = m_Target && m_Target->m_Agent ? m_Target->m_Agent->m_Direction : Vec2();
    m_CurrentSprite->SetEnabled(facing != Vec2());
    if (facing != Vec2()) m_CurrentSprite->SetSprite(SpriteFor(glm::normalize(facing)));
}

AssetRef<Sprite> UIIndicatorPlayer::SpriteFor(Vec2 facing) const {
    // For a unit vector 0.5 is the sine of 30 degrees, so straight arrows cover 60 degrees and
    // diagonal ones 30. (0.6, 0.8) gives right-up, (0.3, 0.95) gives up.
    constexpr float kSideways = 0.5f;
    const auto byColumn = [&](const auto& left, const auto& middle, const auto& right) {
        return facing.x < -kSideways ? left : facing.x > kSideways ? right : middle;
    };
    if (facing.y > kSideways) return byColumn(m_SpriteLeftUp, m_SpriteUp, m_SpriteRightUp);
    if (facing.y < -kSideways) return byColumn(m_SpriteLeftDown, m_SpriteDown, m_SpriteRightDown);
    // With y within 0.5 of zero, x is at least 0.86 in size, so its sign decides.
    return facing.x < 0 ? m_SpriteLeft : m_SpriteRight;
}

}  // namespace ebrin
