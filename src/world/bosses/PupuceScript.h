#pragma once

#include "net/components/NetworkBehaviourNonAlloc.h"

namespace ebrin {

class AreaTrigger;
class Entity;
class Monster;
class NavMeshObstacle2D;
class SwampDungeonScript;

/// The boss of the swamp, whose animator follows the phase of the fight.
class PupuceScript : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(PupuceScript, NetworkBehaviourNonAlloc, m_TentaclePrefab, m_VomitPrefab, m_Obstacles2D)

    /// The phase. Synchronised.
    std::uint8_t m_Step = 0;
    Ref<Monster> m_Monster;
    Ref<SwampDungeonScript> m_DungeonScript;

    // The server's
    OptionalRef<SceneObject> m_TentaclePrefab;
    OptionalRef<SceneObject> m_VomitPrefab;
    std::vector<Ref<NavMeshObstacle2D>> m_Obstacles2D;
    Ref<AreaTrigger> m_CurrentVomit;
    std::vector<Ref<Entity>> m_SpitCollider, m_SwipCollider, m_BitCollider, m_TentacleCollider, m_VomitCollider;
    std::vector<Ref<Entity>> m_TentacleList;
    Ref<Monster> m_Calcifer;
    bool m_CalciferWasSpawned = false;

    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    static constexpr std::uint8_t kNoStepYet = 99;

    void DeclareState(SyncLayout& layout) override;

    std::uint8_t m_OldStep = kNoStepYet;
};

/// Where one of that boss's spells strikes.
class PupuceSpellCollider : public Component {
public:
    COMPONENT(PupuceSpellCollider, Component, m_Pupuce, m_SpellID)

    OptionalRef<PupuceScript> m_Pupuce;
    std::uint32_t m_SpellID = 0;
};

}  // namespace ebrin
