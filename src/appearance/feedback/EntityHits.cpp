/*
 * Carries a hit from the server to the screens of those involved. SendDamagePopUp calls the
 * victim's copy on the clients of caster and victim, and OnTargetShowDamagePopup there shows the
 * amount, blinks the sprite and knocks it back for a moment.
 */
#include "appearance/feedback/DamageHandler.h"
#include "appearance/feedback/PushFigure.h"
#include "engine/net/Network.h"
#include "engine/render/world/SpriteRenderer.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kPlayerPush = 0.25f;
constexpr float kBlinkSeconds = 0.15f;

// A zero direction is returned as it is, since it can't be normalised. Facing (0, 2) gives (0,
// -1), which makes a player's push (0, -0.25).
Vec2 Backwards(const Entity& entity) {
    const Vec2 facing = entity.m_Agent ? entity.m_Agent->m_Direction : Vec2();
    return facing == Vec2() ? facing : -glm::normalize(facing);
}

}  // namespace

REMOTE_BODY(Entity, TargetShowDamagePopup);

void Entity::SendDamagePopUp(const Ref<Entity>& caster, const Ref<Entity>& victim, const DamageInfo& damage) {
    if (!Network::RequireServer("Entity::SendDamagePopUp") || damage.m_DamageType == eDamageType::None) return;
    const auto showTo = [&](const Ref<Entity>& viewer) {
        if (!viewer.As<Player>() || !viewer->ConnectionToClient()) return;
        victim->TargetShowDamagePopup.To(viewer->ConnectionToClient(), damage.m_DamageType, damage.m_Amount);
    };
    showTo(caster);
    // Someone who hits themselves is shown the popup once.
    if (victim != caster) showTo(victim);
}

void Entity::OnTargetShowDamagePopup(eDamageType type, std::int32_t amount) {
    if (!damagePopupPrefab) return;
    DamageHandler::AddDamagePopup(type, amount, *this);

    const Ref<Player> player = dynamic_cast<Player*>(this);
    std::vector<float> flashes{0.7f, 0.5f, 0.3f};
    StartRoutine(BlinkSprite(static_cast<int>(flashes.size()), Color::White(), flashes, player, kBlinkSeconds));

    if (player && player->IsDismountFinished()) {
        const Vec2 push = Backwards(*this) * kPlayerPush;
        PushFigure(*player, push);
        // The routine gets the same offset that was just applied. Monsters below are pushed by a
        // full unit instead of a quarter.
        StartRoutine(ResetSpritePositionAfterHit(push, nullptr, player));
    } else if (IsMonster() && SpriteEntity()) {
        PushFigure(*this, Backwards(*this));
        StartRoutine(ResetSpritePositionAfterHit(Backwards(*this), this, nullptr));
    }
}

}  // namespace ebrin
