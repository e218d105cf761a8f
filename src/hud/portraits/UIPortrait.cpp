/*
 * Draws an entity's picture and scales it by kind, player or creature. SetTarget compares target
 * and picture with what was last drawn and goes on only if either has changed; MakePortrait then
 * records the new picture in m_Shown for the next comparison.
 */
#include "hud/portraits/UIPortrait.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr Vec3 kCreatureFaceScale{0.5f, 0.5f, 1};

}  // namespace

REGISTER_COMPONENT(UIPortrait);

void UIPortrait::SetTarget(const Ref<Entity>& target) {
    m_Panel->SetActive(static_cast<bool>(target));
    if (target == m_Target && (!target || m_Shown == target->m_Portrait)) return;
    m_Target = target;
    if (!target) return;
    // Undoes the scale of the last face, as a creature with m_KeepSize set gets none of its own.
    m_FaceRectangle->SetLocalScale(Vec3(1));
    UpdatePortrait();
}

void UIPortrait::UpdatePortrait() {
    if (m_Target) MakePortrait(*m_Target);
}

void UIPortrait::MakePortrait(const Entity& entity) {
    const bool isPlayer = dynamic_cast<const Player*>(&entity);
    // Keeps the entity's own sprite, not the cut one made below, or SetTarget would see a change
    // every time.
    m_Shown = entity.m_Portrait;
    m_Face->SetEnabled(true);
    m_Face->SetSprite(m_Shown);
    m_Face->SetColor(Color::White().WithAlpha(m_Shown ? 1 : 0));
    m_Face->SetKeepAspect(!isPlayer);
    if (!m_Shown) return;

    if (isPlayer) {
        // A player's picture is a frame of its animation, with room around the figure for a swing.
        const Rect figure = m_Shown->Cut().m_Region;
        m_Face->SetSprite(Sprite::Create(m_Shown->GetTexture(), {.m_Region = figure}));
        // A figure 24 wide and 32 high, with m_SizeResize at 12, gives 0.5 across and 0.5 * 32 /
        // 24 = 0.67 up. The scale carries the proportions, which is why the image does not keep
        // its aspect for players.
        const float scale = static_cast<float>(m_SizeResize) / figure.Size().x;
        m_FaceRectangle->SetLocalScale({scale, scale * figure.Size().y / figure.Size().x, 1});
    } else if (!m_KeepSize) {
        m_FaceRectangle->SetLocalScale(kCreatureFaceScale);
    }
}

}  // namespace ebrin
