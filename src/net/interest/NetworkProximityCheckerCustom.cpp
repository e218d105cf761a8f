/*
 * Paces players' textures with one queue for each connection, held in a map that all instances in
 * the process share. An entry put into an empty queue starts a routine, which removes one entry
 * every 0.1 s and ends when none is left.
 */
#include "net/interest/NetworkProximityCheckerCustom.h"

#include <map>
#include <queue>

#include "engine/core/ProcessState.h"
#include "engine/net/link/NetworkConnection.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

constexpr Seconds kTexturePace{0.1f};

std::map<Ref<NetworkConnection>, std::queue<std::pair<Ref<Player>, Direction>>, ByInstanceId> textureQueues;

}  // namespace

REGISTER_COMPONENT(NetworkProximityCheckerCustom);
ON_PROCESS_RESET(textureQueues.clear());

void NetworkProximityCheckerCustom::SendTexturesToPlayer(const Ref<Player>& player, NetworkConnection& connection) {
    for (const Direction direction : {Direction::Down, Direction::Left, Direction::Right, Direction::Up}) {
        SendTextureToPlayer(player, connection, direction);
    }
}

void NetworkProximityCheckerCustom::SendTextureToPlayer(const Ref<Player>& player, NetworkConnection& connection,
                                                        Direction direction) {
    auto& queue = textureQueues[connection];
    queue.emplace(player, direction);
    // Size 1 just after the insertion means that no routine is draining this queue; starting one
    // at a larger size would put two on it.
    if (queue.size() == 1) StartRoutine(SendQueued(connection));
}

std::size_t NetworkProximityCheckerCustom::QueuedFor(NetworkConnection& connection) {
    return textureQueues[connection].size();
}

Routine NetworkProximityCheckerCustom::SendQueued(Ref<NetworkConnection> connection) {
    // An entry is popped only after its wait, so it still counts as queued meanwhile. Four
    // directions take about 0.4 s.
    for (auto& queue = textureQueues[connection]; !queue.empty(); queue.pop()) co_await kTexturePace;
}

}  // namespace ebrin
