/*
 * Plays what a client shows for an entity: effect animations, speech bubbles, floating texts,
 * tints and hit flashes. The remote handlers are thin, and pass their arguments to the animator,
 * SetDialogue, AddFloatingText or a freshly made effect copy. BlinkSprite and
 * ResetSpritePositionAfterHit are coroutines that change sprites over time, so what they hold may
 * be gone by the time they resume.
 */
#include "appearance/feedback/PushFigure.h"
#include "appearance/views/UIBubbleDialogue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/world/SpriteRenderer.h"
#include "world/Lookups.h"
#include "world/WorldNotices.h"
#include "world/effects/OneTimeTargetSkillEffectAnimation.h"
#include "world/entity/Entity.h"
#include "world/player/Player.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

constexpr int kFloatingTextSeconds = 2;
constexpr float kPushBackSeconds = 0.2f;

std::vector<Ref<SpriteRenderer>> SpritesOf(const Entity& entity) {
    const Ref<SpriteRenderer> sprite = entity.SpriteEntity();
    return sprite ? std::vector{sprite} : std::vector<Ref<SpriteRenderer>>();
}

/// Its anchor or else the top of its body.
Vec3 HitPointOf(const Entity& entity) {
    if (entity.m_AnchorSpellHitVisual) return entity.m_AnchorSpellHitVisual->Position();
    if (!entity.collider) return entity.Object().Position();
    const Rect body = entity.collider->Bounds();
    // Top centre of the collider's bounds: a body from (2, 1) to (4, 5) is hit at (3, 5).
    return {body.Center().x, body.m_Max.y, 0};
}

void SetMask(const std::vector<Ref<SpriteRenderer>>& sprites, Color color, float amount) {
    for (const auto& sprite : sprites) {
        // BlinkSprite keeps its list across waits, so entries are checked again on each pass.
        if (!sprite) continue;
        sprite->SetMaskColor(color);
        sprite->SetMaskAmount(amount);
    }
}

}  // namespace

REMOTE_BODY(Entity, RpcPlayAnimations);
REMOTE_BODY(Entity, RpcTriggerAnimationOnAnimator);
REMOTE_BODY(Entity, TargetSendTimedFloatingText);
REMOTE_BODY(Entity, TargetSendFloatingText);
REMOTE_BODY(Entity, TargetSetTarget);
REMOTE_BODY(Entity, TargetSetDialogue);

// The effect id alone picks the visual. The copy becomes a child of the entity, and so moves with
// it.
void Entity::OnRpcPlayAnimations(Vec2 direction, std::uint32_t /*spellId*/, std::uint32_t effectId) {
    const SpellEffectVisual* effect = SpellVisual::GetSpellEffectTemplate(effectId);
    if (!effect || !effect->m_AnimationTargetVisualEffect) return;

    const Ref<SceneObject> copy =
        Instantiate(effect->m_AnimationTargetVisualEffect, Pose{HitPointOf(*this)}, &Object());
    const auto animation = copy->GetComponentInChildren<OneTimeTargetSkillEffectAnimation>();
    // Without this component there is nothing to give the direction and target to, so the copy is
    // not kept.
    if (!animation) return copy->Destroy();
    // The direction comes over the network, and a NaN or infinity would survive normalising, so it
    // becomes zero instead.
    animation->m_Direction = IsFinite(direction) ? Normalized(direction) : Vec2();
    animation->m_Target = this;
}

void Entity::OnRpcTriggerAnimationOnAnimator(const NullableString& trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void Entity::OnTargetSendTimedFloatingText(const NullableString& message, float r, float g, float b,
                                           std::int32_t seconds) {
    AddFloatingText(message, r, g, b, seconds);
}

void Entity::OnTargetSendFloatingText(const NullableString& message, float r, float g, float b) {
    AddFloatingText(message, r, g, b, kFloatingTextSeconds);
}

void Entity::OnTargetSetTarget(std::uint32_t netId) {
    target = Utils::GetEntityWithNetID(netId);
}

void Entity::OnTargetSetDialogue(const NullableString& message, std::uint16_t milliseconds) {
    // Sixteen bits limit a remote line to 65535 ms, about 65.5 seconds.
    SetDialogue(message, MillisecondsToSeconds(milliseconds));
}

void Entity::SetDialogue(const std::string& text, float seconds) {
    if (m_UIBubbleDialogue) m_UIBubbleDialogue->Show(text, seconds);
}

void Entity::AddFloatingText(std::string text, float r, float g, float b, int seconds) {
    // Channels outside 0 to 1 are clamped, so a red of 1.5 counts as 1.
    WorldNotices::m_FloatingText.Emit({std::move(text), Color{Clamp01(r), Clamp01(g), Clamp01(b)}}, seconds);
}

void Entity::SetMaterialColor(Color color) {
    for (const auto& sprite : Object().GetComponentsInChildren<SpriteRenderer>()) {
        // Each sprite keeps its own alpha: one at 0.5 is still at 0.5 after a tint and a reset.
        // The reset paints white, not the colour held before the tint.
        sprite->SetColor(color.WithAlpha(sprite->GetColor().a));
    }
}

// The parameters are taken by value because the coroutine outlives the call, and references to a
// caller's temporaries would dangle.
Routine Entity::BlinkSprite(int count, Color color, std::vector<float> flashAmounts, Ref<Player> player, float delay) {
    // Too short a list ends the routine before the first flash, as the loop indexes it by blink.
    // Surplus amounts are ignored.
    if (std::ssize(flashAmounts) < count) {
        Log::Error("You must set Flash amount list at the same size of blink count : {} / {}", count,
                   flashAmounts.size());
        co_return;
    }
    const std::vector<Ref<SpriteRenderer>> sprites = player ? player->BodySprites() : SpritesOf(*this);
    // Each blink waits twice, once lit and once unlit: 3 blinks with a delay of 0.1 last 0.6
    // seconds.
    for (int blink = 0; blink < count; ++blink) {
        SetMask(sprites, color, flashAmounts[blink]);
        co_await Seconds{delay};
        SetMask(sprites, color, 0);
        co_await Seconds{delay};
    }
}

Routine Entity::ResetSpritePositionAfterHit(Vec2 push, Ref<Entity> entity, Ref<Player> player) {
    co_await Seconds{kPushBackSeconds};
    // Tested after the wait, since either may have vanished meanwhile. The entity wins when both
    // are given, and the opposite push cancels the first.
    if (entity || player) PushFigure(entity ? *entity : *player, -push);
    if (const Ref<SpriteRenderer> sprite = SpriteEntity()) sprite->SetFlashAmount(0);
}

}  // namespace ebrin
