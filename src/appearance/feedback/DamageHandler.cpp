/*
 * Turns a hit, heal or combo into something to see over an entity. Plain amounts are played as a
 * number by one of the network manager's feedback players, while a combo spawns a DamagePopup that
 * rises under physics. The entity keeps its combo popups in m_CurrentDamages, so that a new one
 * can push the earlier ones away. Colours and words for a damage type come from small tables read
 * in order.
 */
#include "appearance/feedback/DamageHandler.h"

#include <fmt/core.h>

#include "appearance/feedback/DamagePopup.h"
#include "appearance/sprites/SubAnimation.h"
#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/world/SpriteRenderer.h"
#include "foundation/text/ClientScriptableString.h"
#include "net/map/NetworkManagerMMO.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kComboImpulse = 1.5f;
constexpr Vec3 kComboTilt{-25, 0, 0};
constexpr float kTintSeconds = 0.15f;
/// A monster so tall that a text over its head would be out of view.
constexpr std::uint32_t kTallMonster = 5328;

// Heal is compared exactly but Crit as a flag, so a critical heal gets the crit number. A special
// number that isn't set falls through to the ordinary ones, and the result can be empty.
Ref<FeedbackPlayer> NumberFor(eDamageType type, const Entity& entity) {
    const Ref<NetworkManagerMMO> manager = NetworkManagerMMO::m_singleton;
    if (!manager) return {};
    if (type == eDamageType::Heal && manager->m_DamageFeedbackHeal) return manager->m_DamageFeedbackHeal;
    if (HasAny(type, eDamageType::Crit) && manager->m_DamageFeedbackCrit) return manager->m_DamageFeedbackCrit;
    return entity.IsLocalPlayer() ? manager->m_DamageFeedbackDamagePlayer : manager->m_DamageFeedbackDamage;
}

// Bounds from x 2 to 4 and y 0 to 3 give (3, 3), or (3, 1.5) for the tall monster. Without a
// sprite, the entity's own position has to do.
Vec2 ComboAnchor(const Entity& entity, const Player* player) {
    const Ref<SpriteRenderer> sprite =
        player && player->m_SubAnimationTopBody ? player->m_SubAnimationTopBody->renderer : entity.SpriteEntity();
    if (!sprite) return entity.Position();

    const Rect bounds = sprite->Bounds();
    const auto* kind = dynamic_cast<const Spawnable*>(&entity);
    const bool isTall = entity.IsMonster() && kind && kind->SpawnKey().m_Id == kTallMonster;
    return isTall ? bounds.Center() : Vec2(bounds.Center().x, bounds.m_Max.y);
}

void AddCombo(int count, Entity& entity) {
    if (!entity.damagePopupPrefab) return;
    const auto* player = dynamic_cast<const Player*>(&entity);
    const Vec3 position(ComboAnchor(entity, player), 0);

    const Ref<DamagePopup> popup = Instantiate(entity.damagePopupPrefab, Pose{position, kComboTilt});
    popup->SetDamagePopupText(count > 1 ? fmt::format("Combox{}", count) : "Combo", eDamageType::Combo, player, true,
                              count);

    // Stopping the earlier timer lets the latest combo decide: with combos at 0 and 0.1 seconds,
    // the colour is reset at 0.25, not at 0.15.
    entity.m_TintReset.Stop();
    entity.m_TintReset = entity.CallAfter(kTintSeconds, [&entity] { entity.ResetMaterialColor(); });

    popup->m_Rigidbody->AddImpulse({0, kComboImpulse, 0});
    // Runs before the new popup joins the list, or the popup would be pushed by its own arrival.
    DamageHandler::CheckForDamageOffset(entity, position);
    entity.m_CurrentDamages.push_back(popup);
}

}  // namespace

// For a combo, the amount is the count of hits.
void DamageHandler::AddDamagePopup(eDamageType type, int amount, Entity& entity) {
    if (type == eDamageType::Combo) return AddCombo(amount, entity);
    if (const auto number = NumberFor(type, entity)) {
        number->PlayAt(entity.Object().Position(), static_cast<float>(amount));
    }
}

void DamageHandler::CheckForDamageOffset(Entity& entity, Vec3 newPosition) {
    constexpr float kMaxOffsetY = 0.5f;
    constexpr float kMaxSpeed = 7;
    constexpr float kForcePerPopup = 5;

    std::erase_if(entity.m_CurrentDamages, std::logical_not());
    float force = kComboImpulse;
    bool pushing = false;
    // Goes from the oldest popup to the newest, and once one is close enough, the later ones are
    // pushed too. For a new text at y 3 and popups at 2, 4 and 3.2, the first stays, then the
    // forces are 6.5 and 11.5. A popup already at top speed is passed over without raising the
    // force.
    for (const Ref<DamagePopup>& popup : entity.m_CurrentDamages) {
        pushing = pushing || std::abs(newPosition.y) - std::abs(popup->Object().Position().y) < kMaxOffsetY;
        if (!pushing || popup->m_Rigidbody->Speed() >= kMaxSpeed) continue;
        force += kForcePerPopup;
        popup->m_Rigidbody->AddForce({0, force, 0});
    }
}

std::array<Color, 3> DamageHandler::GetColorForDamageType(eDamageType type, bool onPlayer) {
    constexpr Color kRed = Color::FromBytes(230, 63, 54);
    constexpr Color kRose = Color::FromBytes(212, 133, 133);
    constexpr Color kGreen = Color::FromBytes(138, 212, 133);
    constexpr std::pair<eDamageType, std::array<Color, 3>> kOnPlayer[]{
        {eDamageType::Damage, {Color::White(), kRose, kRed}},
        {eDamageType::Heal, {Color::FromBytes(140, 211, 133), kGreen, Color::White()}},
        {eDamageType::DrainMana, {Color::FromBytes(154, 242, 247), kGreen, Color::White()}},
        {eDamageType::Experience, {kRose, Color::FromBytes(235, 176, 0), Color::White()}},
    };
    // The first matching row wins, so a type with both Damage and Heal takes the Damage colours.
    // Off the player, no row applies.
    for (const auto& [flag, colors] : kOnPlayer) {
        if (onPlayer && HasAny(type, flag)) return colors;
    }
    return {Color::Black(), kRose, kRed};
}

std::string DamageHandler::GetDamageTypeString(eDamageType type) {
    constexpr std::pair<eDamageType, eClientStrings> kWords[]{
        {eDamageType::Experience, eClientStrings::XP},
        {eDamageType::Miss, eClientStrings::Miss},
        {eDamageType::Insensible, eClientStrings::Insensible},
        {eDamageType::Crit, eClientStrings::Crit},
    };
    // Order matters here too: a type with both Miss and Crit reads as a miss.
    for (const auto& [flag, word] : kWords) {
        if (HasAny(type, flag)) return Localised(word);
    }
    return {};
}

}  // namespace ebrin
