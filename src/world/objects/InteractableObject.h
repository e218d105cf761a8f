#pragma once

#include "foundation/records/ServerDefinitions.h"
#include "net/components/Spawnable.h"
#include "world/entity/Entity.h"

namespace ebrin {

struct CosmeticAnimationTrigger {
    std::int32_t m_AnimationID = 0;
    float m_TimeToTrigger = 0;
    FIELDS(CosmeticAnimationTrigger, m_AnimationID, m_TimeToTrigger)
};

/// What the action button uses: a plant to gather, a chest, a panel.
class InteractableObject : public Entity, public Spawnable {
public:
    COMPONENT(InteractableObject, Entity, m_Id, m_InteractableName, m_RecoltableConditions, m_OnlyOnePlayerCanInteract,
              m_InteractTime, m_Respawn, m_RespawnTime, m_HideWhenDied, m_IsPanel, m_CosmeticTriggers, m_IdPortrait,
              m_ActualState)

    static std::vector<Ref<InteractableObject>> s_SpawnedInteractableFromDB;

    std::uint32_t m_Id = 0;
    std::string m_InteractableName;

    // Synchronised state

    /// Looked up once, as it appears. -1 for none.
    std::int16_t m_IdPortrait = -1;
    /// Its animator's "AnimationState", to which each template gives a meaning of its own.
    std::int32_t m_ActualState = -1;

    // The server's rules and state

    ServerScriptableGossipConditions m_RecoltableConditions;
    bool m_OnlyOnePlayerCanInteract = false;
    float m_InteractTime = 0;
    Ref<Entity> m_CurrentPlayerOpening;
    bool m_Respawn = true;
    float m_RespawnTime = 5;
    bool m_HideWhenDied = true;
    bool m_IsPanel = false;
    double m_RespawnTimeEnd = 5;
    std::vector<CosmeticAnimationTrigger> m_CosmeticTriggers;

    Key SpawnKey() const override { return {Kind::InteractableObject, m_Id}; }
    bool CanAttack(const Ref<Entity>&) const override { return false; }
    bool IsAlly(const Ref<Entity>&) const override { return true; }
    bool CanBeTarget() const override { return false; }
    bool CanBeSelected() const override { return false; }
    void SetPortrait() override { TakePortrait(m_IdPortrait); }

private:
    void DeclareState(SyncLayout& layout) override;
    void UpdateClient() override {}
    void OnCosmeticStateChanged(std::int32_t state);
};

class Chest : public InteractableObject {
public:
    COMPONENT(Chest, InteractableObject)
};

/// Using it sets off an event on the server.
class TriggerEvent : public InteractableObject {
public:
    COMPONENT(TriggerEvent, InteractableObject, m_TriggerEventId)

    std::int32_t m_TriggerEventId = -1;
};

}  // namespace ebrin
