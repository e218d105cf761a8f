#pragma once

#include "engine/net/NetRef.h"
#include "world/creatures/MonsterRecords.h"
#include "world/entity/Entity.h"

namespace ebrin {

/// A player's companion, which the server leads. Its template has no id, so there can be only one.
class Pet : public Entity {
public:
    COMPONENT(Pet, Entity, m_SpellsTemplates, ownerNameOverlay, maxLevel, experienceMax, returnDistance, followDistance,
              teleportDistance, deathTime, revivePrice, defendOwner, autoAttack)

    // Settings of the template

    std::vector<SpellTemplateAndTrigger> m_SpellsTemplates;
    OptionalRef<WorldText> ownerNameOverlay;
    std::int32_t maxLevel = 1;
    LevelBasedLong experienceMax{10, 10};
    float returnDistance = 5;
    float followDistance = 10;
    float teleportDistance = 15;
    float deathTime = 2;
    std::int64_t revivePrice = 10;

    // Synchronised state

    NetRef _owner;
    /// A server changes it through SetExperience.
    std::int64_t experience = 0;
    bool defendOwner = true;
    bool autoAttack = true;

    float deathTimeEnd = 0;

    /// None while that player is not spawned here.
    Ref<Player> owner() const;

    std::int64_t ExperienceMax() const { return experienceMax.Get(m_Level); }
    float ExperiencePercent() const;
    /// Spends a gain on levels, up to `maxLevel` and to the owner's level.
    void SetExperience(std::int64_t value);

    float CurrentCastRange() const;
    /// Where a server would write the pet back into its owner's item.
    void SyncToOwnerPetItem() const { Network::RequireServer("Pet::SyncToOwnerPetItem"); }

    bool IsWorthUpdating() const override { return true; }
    bool CanAttack(const Ref<Entity>& other) const override;
    bool IsAlly(const Ref<Entity>&) const override { return false; }
    bool CanBeTarget() const override { return true; }
    bool CanBeSelected() const override { return true; }

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void DeclareState(SyncLayout& layout) override;
    void OnStartServer() override;
    void UpdateClient() override;

    void ShowOwnerName() const;
    bool MayLevelUp() const;
};

}  // namespace ebrin
