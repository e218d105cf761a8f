#pragma once

#include "engine/net/NetworkBehaviour.h"

namespace ebrin {

/// On a server, shows its object to the clients whose players are within a range of it.
class NetworkProximityChecker : public NetworkBehaviour {
public:
    COMPONENT(NetworkProximityChecker, NetworkBehaviour, visRange, visUpdateInterval, checkMethod, forceHidden,
              castLayers)

    enum class CheckMethod { Physics3D, Physics2D };

    bool OnCheckObserver(const NetworkConnection& connection) override;
    bool OnRebuildObservers(ConnectionSet& observers) override;

    std::int32_t visRange = 10;
    float visUpdateInterval = 1;
    /// Colliders are all flat, so the three-dimensional search finds nobody.
    CheckMethod checkMethod = CheckMethod::Physics2D;
    /// Only the object's owner sees it.
    bool forceHidden = false;
    LayerMask castLayers = LayerMask::All();

private:
    void OnStartServer() override { RebuildObserversEvery(visUpdateInterval); }
};

}  // namespace ebrin
