#pragma once

#include "engine/net/NetworkProximityChecker.h"
#include "foundation/records/Motion.h"

namespace ebrin {

class Player;

/// The overlap rule, with a queue for each client that paces the sending of players' textures.
class NetworkProximityCheckerCustom : public NetworkProximityChecker {
public:
    COMPONENT(NetworkProximityCheckerCustom, NetworkProximityChecker)

    void SendTexturesToPlayer(const Ref<Player>& player, NetworkConnection& connection);
    void SendTextureToPlayer(const Ref<Player>& player, NetworkConnection& connection, Direction direction);

    static std::size_t QueuedFor(NetworkConnection& connection);

private:
    static Routine SendQueued(Ref<NetworkConnection> connection);
};

}  // namespace ebrin
