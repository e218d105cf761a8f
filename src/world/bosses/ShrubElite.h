#pragma once

#include <map>

#include "world/bosses/Elite.h"

namespace ebrin {

class AreaTriggerContact;

/// After its telegraph, a server grows a series of roots from it towards a player, in ever wider waves.
class ShrubElite : public Elite<Component> {
public:
    COMPONENT(ShrubElite, Component, m_PrefabRoot, m_DeadTimerRoot, m_WaveSpawnTime)
    ShrubElite() : Elite({.m_SpellId = 216, .m_Above = 0.5, .m_Below = 3.5}) {}

    Ref<AreaTriggerContact> m_PrefabRoot;
    /// The life of a series, in seconds.
    double m_DeadTimerRoot = 7;
    /// Seconds between two waves.
    float m_WaveSpawnTime = 1;

    /// On a server: starts a series.
    void SpawnWaves();

    void OnUpdate() override;
    void OnDestroy() override;

private:
    Vec2 ChooseDirection() const;
    Routine SpawnWave(int firstWave, Vec2 start, Vec2 direction, int maxWaves, double deadTimer);
    void InstantiateRoot(Vec2 position, double deadTimer, int wave, Vec2 left, Vec2 right);
    void DestroySeriesEndingBy(double time);

    /// The current cast has had its series.
    bool m_SpawingWaves = false;
    /// By the network time at which their series ends.
    std::map<double, std::vector<Ref<SceneObject>>> m_ListRootSpawned;
};

}  // namespace ebrin
