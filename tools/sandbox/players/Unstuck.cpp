#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// A character that is stuck enters its map again, at the start.
class Unstuck : public Topic {
public:
    explicit Unstuck(Sandbox& sandbox) {
        MapServer& maps = sandbox.Get<MapServer>();
        maps.On(&Player::CmdUnstuck, [&maps](Player& player) {
            Visitor& visitor = maps.VisitorOf(player);
            maps.Switch(visitor, visitor.MapId(), maps.m_StartPositions[visitor.MapId()]);
        });
    }
};

REGISTER_TOPIC(Unstuck);

}  // namespace
}  // namespace ebrin::sandbox
