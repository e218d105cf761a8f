#pragma once

#include <stdexcept>

#include "engine/core/WallClock.h"
#include "world/bosses/IDungeonBoss.h"
#include "world/creatures/Monster.h"

// The scripts beside the dungeons' bosses. Their fights are the server's, and so are their fields.

namespace ebrin {

class Projectile;

/// The operations of IDungeonBoss, which a script offers through that interface if it names it here.
template <class... Interface>
class BossScript : public Component, public Interface... {
public:
    void SwitchPhase(std::int32_t) { RefuseAsNotImplemented(); }
    // NOLINTBEGIN(performance-unnecessary-value-param): they override the interface's, which take callbacks by value.
    void SetDeathCallback(IDungeonBoss::Callback) {}
    void SetStartCallback(IDungeonBoss::Callback) { RefuseAsNotImplemented(); }
    void SetSwitchPhaseCallback(IDungeonBoss::PhaseCallback) { RefuseAsNotImplemented(); }
    // NOLINTEND(performance-unnecessary-value-param)
    bool HasCombatStarted() const { return false; }
    Ref<Monster> GetMonster() const { return m_Monster; }

    void OnStart() override {
        m_Monster = Object().template GetComponent<Monster>();
        if (!m_Monster) throw std::logic_error("IDungeonBoss must be implemented on a Monster script.");
    }

protected:
    [[noreturn]] static void RefuseAsNotImplemented() { throw std::logic_error("The operation is not implemented."); }

    Ref<Monster> m_Monster;
};

class BlackChicken : public BossScript<IDungeonBoss> {
public:
    COMPONENT(BlackChicken, Component)
};

class GolemMain : public BossScript<IDungeonBoss> {
public:
    COMPONENT(GolemMain, Component, m_Projectile)

    OptionalRef<Projectile> m_Projectile;
};

/// Not a boss of its own: a dungeon does not count it.
class GolemFist : public BossScript<> {
public:
    COMPONENT(GolemFist, Component, m_Cooldown)

    void SetDeathCallback(IDungeonBoss::Callback callback) { m_DeathCallback = std::move(callback); }

    IDungeonBoss::Callback m_DeathCallback;
    WallClock::TimePoint m_LastFistLaunch = WallClock::LocalNow();
    float m_Cooldown = 0;
    Vec2 m_TargetPoint{};
    bool m_TaregetSet = false;
};

class Shtunking : public BossScript<IDungeonBoss> {
public:
    COMPONENT(Shtunking, Component, m_Projectile, m_MonsterToSpawnPrefab)

    OptionalRef<Projectile> m_Projectile;
    OptionalRef<SceneObject> m_MonsterToSpawnPrefab;
    std::vector<Ref<SceneObject>> m_MonsterChildrenList;
};

/// Nothing hurts it while it calls the thunder.
class Cabrouille : public BossScript<IDungeonBoss> {
public:
    COMPONENT(Cabrouille, Component, m_ThunderSpellId)

    void SetDeathCallback(Callback) override { RefuseAsNotImplemented(); }
    void OnStart() override { m_Monster = Object().GetComponent<Monster>(); }
    void OnUpdate() override;

    std::uint32_t m_ThunderSpellId = 199;
    std::vector<Ref<Player>> m_Targets;
};

}  // namespace ebrin
