#pragma once

#include "net/components/Spawnable.h"
#include "world/creatures/Summonable.h"

namespace ebrin {

/// What a player rides. It has no will of its own: it stands where its owner stands and moves as its owner moves.
class Mount : public Summonable, public Spawnable {
public:
    COMPONENT(Mount, Summonable, m_MountId, seat, m_Speed, m_Head, mountOffset)

    std::uint32_t m_MountId = 0;
    /// Where the rider sits.
    OptionalRef<SceneObject> seat;
    float m_Speed = 15;
    OptionalRef<SceneObject> m_Head;
    /// From the owner: just enough to be drawn in front.
    Vec2 mountOffset{0, -0.001f};

    Ref<SpriteRenderer> m_BodySprite;
    Ref<SpriteRenderer> m_HeadSprite;
    float deathTime = -1;
    double deathTimeEnd = 0;

    void CopyOwnerPositionAndRotation();

    // For the server's state machine. Each step gives the next state.

    bool EventOwnerDisappeared() const { return !owner(); }
    bool EventOwnerDied() const;
    bool EventDeathTimeElapsed() const;
    EntityState UpdateServer_IDLE();
    EntityState UpdateServer_DEAD();

    Key SpawnKey() const override { return {Kind::Mount, m_MountId}; }
    bool IsWorthUpdating() const override { return true; }
    bool CanAttack(const Ref<Entity>&) const override { return false; }
    bool IsAlly(const Ref<Entity>&) const override { return true; }
    bool CanBeTarget() const override { return false; }
    bool CanBeSelected() const override { return false; }
    void OnDeath() override;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void OnStartServer() override;
    void UpdateClient() override;

    Ref<NavMeshAgent2D> OwnersAgent() const;
};

}  // namespace ebrin
