/*
 * Sets the respawn time when a player dies, and on request revives that player and moves them to a
 * respawn point. The death arrives as a reaction from Combat, the request from the client. Two
 * console commands tell the client that it may not or may come back.
 */
#include "sandbox/combat/Combat.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Movement.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr float kSecondsUntilRespawn = 2;

/// By map id, where its scene has its respawn stones.
const std::multimap<std::int32_t, Vec2> kRespawnPoints{
    {1, {-4, -3}}, {1, {21, 5}}, {2, {-16, 3}}, {3, {-3, 1}}, {4, {-3, 2}}};

/// Brings a dead player back at the nearest respawn point.
class Respawning : public Topic {
public:
    explicit Respawning(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()) {
        sandbox.Get<Combat>().OnDeath([](Entity& victim, Entity*) {
            if (auto* player = dynamic_cast<Player*>(&victim)) {
                // Runs inside Kill, so the time is set in the same step as the death.
                player->m_RespawnTimeEnd = static_cast<float>(Network::Time()) + kSecondsUntilRespawn;
            }
        });
        m_Maps.On(&Player::CmdRespawn, [this](Player& player) {
            // Without this a living player would be healed and moved away.
            if (!player.EventDied()) return;
            Combat::Revive(player);
            // Revive leaves the position alone, so the nearest point is still measured from the
            // place of death.
            Movement::Teleport(player, NearestPoint(player));
        });

        sandbox.AddCommand(
            "respawn forbid TEXT...", "tells the player why it cannot come back yet",
            [this](Arguments& arguments) { m_Maps.Current().As<Player>().TargetCantRespawn(arguments.Text()); });
        sandbox.AddCommand("respawn allow", "takes that back",
                           [this](Arguments&) { m_Maps.Current().As<Player>().TargetActivateRespawn(); });
    }

private:
    // On map 1, a player who died at (15, 4) is about 6 from (21, 5) and 20 from (-4, -3), and so
    // returns at the former.
    Vec2 NearestPoint(const Player& player) const {
        const std::int32_t mapId = MapServer::MapOf(player);
        const auto [first, last] = kRespawnPoints.equal_range(mapId);
        const auto nearest = std::ranges::min_element(
            first, last, {}, [&](const auto& point) { return player.GetDistance(point.second); });
        // A map without an entry gives an empty range, where the search returns its end. The map's
        // start position then serves.
        return nearest == last ? m_Maps.m_StartPositions[mapId] : nearest->second;
    }

    MapServer& m_Maps;
};

REGISTER_TOPIC(Respawning);

}  // namespace
}  // namespace ebrin::sandbox
