#pragma once

#include "engine/core/Math.h"
#include "foundation/records/Motion.h"
#include "sandbox/Sandbox.h"

namespace ebrin {
class Player;
}

namespace ebrin::sandbox {

class MapServer;

/// Keeps the players' speed and their Moving state. Walking after their reports is their own components' work.
class Movement : public Topic {
public:
    explicit Movement(Sandbox& sandbox);

    void Update() override;

    /// A rider goes at the speed of its mount in any case.
    static void SetPace(Player& player, eSpeedState pace);
    /// Within its map, to the nearest ground.
    static void Teleport(Player& player, Vec2 position);

private:
    void AddCommands(Sandbox& sandbox);
    void Follow(Player& player);

    MapServer& m_Maps;
    /// When each was last seen moving, by character id.
    std::map<std::uint32_t, double> m_LastSteps;
};

}  // namespace ebrin::sandbox
