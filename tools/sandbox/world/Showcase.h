#pragma once

#include "sandbox/map/MapServer.h"

namespace ebrin {
class Player;
}

namespace ebrin::sandbox {

/// The `spawn` commands, which put any template of the summon list beside the player, in a state that shows it off.
class Showcase : public Topic {
public:
    explicit Showcase(Sandbox& sandbox);

    void Update() override;

private:
    std::vector<Ref<SceneObject>> Templates();
    void SpawnNamed(Arguments& arguments);
    void SpawnAll();
    void Spawn(const Ref<SceneObject>& original, Vec2 offset);
    void Clear();

    void Cast(std::uint32_t spellId);
    void SetState(int state);
    SceneObject& Latest() const;

    Sandbox& m_Sandbox;
    MapServer& m_Maps;
    std::vector<Ref<SceneObject>> m_Spawned;
};

}  // namespace ebrin::sandbox
