#include "sandbox/map/MapServer.h"
#include "sandbox/players/Movement.h"
#include "world/movement/NetworkNavMeshAgentRubberbanding2D.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

struct Portal {
    std::int32_t m_Map;
    Vec2 m_Position;
    std::int32_t m_ToMap;
    Vec2 m_Arrival;
};

/// Where the maps' scenes show them.
constexpr Portal kPortals[] = {{1, {27, 0}, 2, {-19, 0}},     {2, {-22, 0}, 1, {24, 0}},
                               {2, {12, 13}, 3, {0, 0}},      {3, {0, -3}, 2, {12, 10}},
                               {1, {-4, -7.5f}, 104, {0, 0}}, {104, {0, -4}, 1, {-3.5f, -5.5f}}};
constexpr float kPortalRadius = 1;

/// Takes a player to another map when it walks into a portal or a dialogue sends it there.
class Portals : public Topic {
public:
    explicit Portals(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()) {
        m_Maps.m_StartPositions[kPortals[0].m_ToMap] = kPortals[0].m_Arrival;
        m_Maps.On(&NetworkNavMeshAgentRubberbanding2D::CmdMoved,
                  [this](NetworkNavMeshAgentRubberbanding2D& movement, Vec2 position) {
                      Step(m_Maps.VisitorOf(movement), position);
                  });
        m_Maps.On(&Player::CmdGossipTeleport, [this](Player& player, std::uint16_t mapId, int x, int y) {
            if (mapId == MapServer::MapOf(player)) return Movement::Teleport(player, Vec2(x, y));
            m_Maps.Switch(m_Maps.VisitorOf(player), mapId, Vec2(x, y));
        });
    }

private:
    void Step(Visitor& visitor, Vec2 position) {
        // One that has somewhere to arrive is on its way already.
        if (visitor.m_Arrival) return;
        for (const Portal& portal : kPortals) {
            if (portal.m_Map == visitor.MapId() && glm::distance(position, portal.m_Position) < kPortalRadius) {
                m_Maps.Switch(visitor, portal.m_ToMap, portal.m_Arrival);
            }
        }
    }

    MapServer& m_Maps;
};

REGISTER_TOPIC(Portals);

}  // namespace
}  // namespace ebrin::sandbox
