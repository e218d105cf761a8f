/*
 * Carries what all entities share: the synchronised state, the health and mana bars, the list of
 * live entities and the timed removal. On a client, values arrive through the layout, whose hooks
 * store them and redraw what depends on them. OnStartClient draws everything once, so that a new
 * entity is right before the first change. OnStart and OnDestroy enter and remove the entity in
 * m_OnlineEntities, and must stay a pair.
 */
#include "world/entity/Entity.h"

#include "appearance/EntityParts.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/net/Network.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "foundation/catalogues/ClientScriptablePortrait.h"
#include "foundation/look/BodyPartTemplate.h"
#include "foundation/runtime/Role.h"
#include "world/WorldNotices.h"
#include "world/entity/EntityLoot.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr Vec3 kTilt{-25, 0, 0};

// A maximum of zero gives an empty bar instead of a division by zero; 50 of 200 gives 0.25.
float Fraction(double part, double whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

REGISTER_COMPONENT(Entity);

// Shared by all entities in the process, so it is emptied on a process reset.
std::vector<Ref<Entity>> Entity::m_OnlineEntities;
ON_PROCESS_RESET(Entity::m_OnlineEntities.clear());

void Entity::DeclareState(SyncLayout& layout) {
    // Stores the value before drawing, because the show methods read the fields. Maximums need it
    // as well: 50 mana is half a bar of 100 but a quarter of 200.
    const auto onBar = [this](auto& field, void (Entity::*show)() const) {
        return Hooked{field, [this, &field, show](auto value) {
                          field = value;
                          (this->*show)();
                      }};
    };
    layout.Lists(m_BodyPartList, m_Skills, m_AuraList);
    layout.Values(Hooked{m_State, &Entity::OnStateChanged}, m_OwnerName, m_SpeedState, m_IsTargetingAttackable, m_Race,
                  gold, m_Faction, m_CurrentSkill, onBar(m_Health, &Entity::ShowHealth),
                  Hooked{m_Level, &Entity::OnLevelChanged}, onBar(m_MaxHealth, &Entity::ShowHealth),
                  onBar(m_MaxMana, &Entity::ShowMana), onBar(m_Mana, &Entity::ShowMana));
}

void Entity::OnStartClient() {
    m_EntityLoot = Object().GetComponent<EntityLoot>();
    SetPortrait();
    if (m_EntityLoot) m_EntityLoot->m_Entity = this;

    // The auras that it is spawned with raise no notice of their own.
    m_AuraList.Changed.Connect(this, &Entity::OnAuraListChanged);
    for (const Aura& aura : m_AuraList) OnAuraAdded(aura);

    ShowHealth();
    ShowMana();
    Object().SetRotation(kTilt);
}

void Entity::OnStart() {
    m_OnlineEntities.emplace_back(this);
    if (IsServer()) {
        if (animator) animator->SetEnabled(false);
        if (m_AnimatorSprint) m_AnimatorSprint->SetEnabled(false);
    }
    // A launch point that was set beforehand is kept; the animator's object is only the fallback.
    if (!m_AnchorProjectileLaunch && animator) m_AnchorProjectileLaunch = &animator->Object();
}

void Entity::OnUpdate() {
    if (!IsWorthUpdating() || !IsClient()) return;
    UpdateClient();
    // Compares first, so the shadow is switched only when life begins or ends.
    if (m_Shadow && m_Shadow->IsEnabled() != (m_Health != 0)) m_Shadow->SetEnabled(m_Health != 0);
}

void Entity::OnDestroy() {
    // Without this the static list would go on referring to a destroyed entity.
    std::erase(m_OnlineEntities, this);
    target = nullptr;
}

bool Entity::IsWorthUpdating() const {
    // A server skips entities that nobody observes, but a hidden one goes on updating regardless.
    if (IsServer()) return !Identity()->Observers().empty() || IsHidden();
    if (Identity() || Object().GetComponent<NetworkIdentity>()) return true;
    Log::Warning("Warning : NetIdentity is null for {}", Name());
    return false;
}

void Entity::OnStateChanged(EntityState state) {
    if (state == EntityState::Dead && IsMonster() && m_BarCanvas) m_BarCanvas->HideAll();
}

void Entity::OnLevelChanged(std::uint8_t level) {
    // Stored before the notice goes out, so that listeners who read the player's level see the new
    // one.
    m_Level = level;
    if (auto* player = dynamic_cast<Player*>(this); player && !Utils::IsServer()) {
        WorldNotices::m_PlayerLevelChanged.Emit(player);
    }
}

void Entity::ShowHealth() const {
    if (m_BarCanvas) m_BarCanvas->SetHealthPct(HealthPercent());
}

void Entity::ShowMana() const {
    if (m_BarCanvas) m_BarCanvas->SetManaPct(ManaPercent());
}

void Entity::SetMana(std::uint32_t amount) {
    // Only the upper end is capped, and the amount is unsigned. Check before subtracting: 5 less
    // 10 wraps to a huge number, which would end up as full mana.
    m_Mana = TruncateToInt(std::min(amount, m_MaxMana));
}

float Entity::HealthPercent() const {
    return Fraction(m_Health, HealthMax());
}

float Entity::ManaPercent() const {
    return Fraction(m_Mana, m_MaxMana);
}

bool Entity::IsHidden() const {
    return m_Proxchecker && m_Proxchecker->forceHidden;
}

float Entity::VisRange() const {
    return NetworkProximityGridChecker::visRange;
}

double Entity::UnspawnTimeRemaining() const {
    // Never negative: with removal due at 120, it is 20 at time 100 and exactly 0 from 120 on,
    // which lets CheckUnspawnTime compare with zero.
    return std::max(0.0, m_UnspawnTime - Network::Time());
}

void Entity::CheckUnspawnTime() {
    // A negative m_UnspawnTime means that no removal is planned. Without the first test it would
    // count as overdue and the entity would go at once.
    if (m_UnspawnTime >= 0 && UnspawnTimeRemaining() == 0) Network::Destroy(Object());
}

Ref<SpriteRenderer> Entity::SpriteEntity() const {
    // Looked up on first use and then kept; the animator's object is preferred to the entity's
    // own.
    if (!mp_SpriteEntity) mp_SpriteEntity = (animator ? animator->Object() : Object()).GetComponent<SpriteRenderer>();
    return mp_SpriteEntity;
}

bool Entity::HasAnimatorParameterNamed(std::string_view name) const {
    return Network::RequireClient("Entity::HasAnimatorParameterNamed") && animator && animator->HasParameter(name);
}

void Entity::AddBodyPart(std::uint32_t id, bool display) {
    const BodyPart part{id};
    if (!part.TemplateExists()) return;
    for (const BodyPartTextureName& texture : part.Template()->m_BodyPartTexturesName) {
        // One entry for each texture, all with the same id and told apart by category. An unknown
        // id adds nothing.
        m_BodyPartList.Add({id, display, texture.m_Category});
    }
}

void Entity::TakePortrait(std::int16_t portraitId) {
    // A negative or unknown id leaves the present portrait in place.
    if (portraitId < 0 || !ClientScriptablePortrait::HasClientScriptablePortrait(portraitId)) return;
    m_Portrait = ClientScriptablePortrait::GetClientScriptablePortrait(portraitId).m_Icon;
}

BodyPartInfo Entity::BodyPartInfoForCategory(BodyPartIndex category) const {
    for (const BodyPartInfo& info : m_BodyPartInfo) {
        // The first match wins; with none, the caller gets a default BodyPartInfo and no error.
        if (info.m_Category == category) return info;
    }
    return {};
}

}  // namespace ebrin
