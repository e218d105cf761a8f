#pragma once

#include <climits>

#include "foundation/collections/Grid.h"
#include "net/components/NetworkBehaviourNonAlloc.h"
#include "net/interest/ObserverGate.h"

namespace ebrin {

/// On a server, shows its object to the clients whose players stand in its cell of a grid or in one beside it.
class NetworkProximityGridChecker : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(NetworkProximityGridChecker, NetworkBehaviourNonAlloc, m_Entity, visUpdateInterval, forceHidden)

    static constexpr int visRange = 70;
    static constexpr int resolution = visRange / 3;

    static Vec2i ProjectToGrid(Vec3 position);

    bool OnCheckObserver(const NetworkConnection& connection) override;
    bool OnRebuildObservers(ConnectionSet& observers) override;
    void OnSetLocalVisibility(bool visible);

    void OnDestroy() override;

    OptionalRef<NetworkBehaviourNonAlloc> m_Entity;
    float visUpdateInterval = 1;
    /// Only the object's owner sees it.
    bool forceHidden = false;

private:
    using ConnectionGrid = Grid<Ref<NetworkConnection>>;

    void OnStartServer() override;
    void MoveOwnerToItsCell();

    /// Those of the candidates that see the object already or can be sent it now.
    ConnectionSet SplitObserverOverTime(const ConnectionGrid::Set& candidates) const;

    /// The cell under which the owner of a player object is filed.
    Vec2i previous{INT_MAX};
    Vec2i m_OldPosition;
    const ConnectionGrid::Neighbourhood* m_PersonalGrid = nullptr;
};

}  // namespace ebrin
