/*
 * Runs a pet's life on both sides of the network: its synchronised state, its experience and
 * levels, what it may attack, and what a client draws for it. The lifecycle methods hand over to
 * functions that InvokeMany finds by prefix, so behaviour can hang on a pet without being called
 * by name here. Most decisions go back to owner(), which can be empty, so each use of it allows
 * for that.
 */
#include "world/creatures/Pet.h"

#include "appearance/EntityParts.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Objects.h"
#include "world/creatures/Look.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"
#include "world/spells/Skills.h"
#include "world/spells/Spell.h"

namespace ebrin {

REGISTER_COMPONENT(Pet);

void Pet::DeclareState(SyncLayout& layout) {
    Entity::DeclareState(layout);
    layout.Values(_owner, experience, defendOwner, autoAttack);
}

void Pet::OnCreate() {
    Utils::InvokeMany<Pet>(*this, "Awake_");
}

void Pet::OnStartServer() {
    Utils::InvokeMany<Pet>(*this, "OnStartServer_");
}

void Pet::OnStart() {
    Entity::OnStart();
    Utils::InvokeMany<Pet>(*this, "Start_");
}

void Pet::UpdateClient() {
    if (ownerNameOverlay) ShowOwnerName();
    Utils::InvokeMany<Pet>(*this, "UpdateClient_");
}

// The caller has already checked ownerNameOverlay. Without an owner the text is "?", and the
// colour stays as it was unless both players are known.
void Pet::ShowOwnerName() const {
    const Ref<Player> master = owner();
    ownerNameOverlay->SetText(master ? master->Name() : "?");

    const Ref<Player> local = Utils::ClientLocalPlayer();
    if (!master || !local) return;
    ownerNameOverlay->SetColor(local->IsInPartyWith(*master) ? master->nameOverlayPartyColor
                                                             : master->nameOverlayDefaultColor);
}

void Pet::OnLateUpdate() {
    if (IsClient() && animator && m_Agent) {
        // Moving alone is not enough: a pet that is in that state but stands still must not play
        // its walk.
        animator->SetBool("MOVING", m_State == EntityState::Moving && !NearlyEqual(m_Agent->velocity(), Vec2(0)));
        animator->SetBool("CASTING", m_State == EntityState::Casting);
        animator->SetBool("DEAD", m_State == EntityState::Dead);
        SetLook(*animator, m_Agent->m_Direction);
    }
    Utils::InvokeMany<Pet>(*this, "LateUpdate_");
}

void Pet::OnDestroy() {
    Entity::OnDestroy();
    if (Network::IsServerActive()) SyncToOwnerPetItem();
    Utils::InvokeMany<Pet>(*this, "OnDestroy_");
}

Ref<Player> Pet::owner() const {
    return _owner.Get<Player>();
}

float Pet::ExperiencePercent() const {
    // Despite the name this is a fraction: 5 of 10 gives 0.5. A maximum of zero gives 0 instead of
    // a division by zero.
    return ExperienceMax() == 0 ? 0 : static_cast<float>(experience) / static_cast<float>(ExperienceMax());
}

void Pet::SetExperience(std::int64_t value) {
    // A loss stops at zero and never takes a level away.
    if (value <= experience) {
        experience = std::max<std::int64_t>(value, 0);
        return;
    }
    experience = value;
    while (MayLevelUp()) {
        // Pay before the level rises, since ExperienceMax() depends on m_Level. If this level asks
        // for 10 and the next for 20, a value of 35 buys two levels and leaves 5.
        experience -= ExperienceMax();
        ++m_Level;
        SyncToOwnerPetItem();
        Utils::InvokeMany<Pet>(*this, "OnLevelUp_");
    }
    // Once levelling is barred, by maxLevel or by the owner's level, the surplus is dropped and
    // the bar stays full at most.
    experience = std::min(experience, ExperienceMax());
}

bool Pet::MayLevelUp() const {
    const Ref<Player> master = owner();
    return experience >= ExperienceMax() && m_Level < maxLevel && master && m_Level < master->m_Level;
}

float Pet::CurrentCastRange() const {
    const Spell* spell = CurrentSkill() ? Skills::Template(*CurrentSkill()) : nullptr;
    return spell ? spell->MaxCastRange() : 0;
}

bool Pet::CanAttack(const Ref<Entity>& other) const {
    if (!other || other == this || EventDied() || other->EventDied()) return false;
    // Pets are judged by their owners, so two pets of one player never fight.
    if (const Ref<Pet> pet = other.As<Pet>()) return pet->owner() != owner();
    return other->IsMonster() || (other.As<Player>() && other != owner());
}

}  // namespace ebrin
