#pragma once

#include "engine/net/sync/RemoteMethod.h"
#include "net/components/NetworkBehaviourNonAlloc.h"

namespace ebrin {

class NavMeshAgent2D;

/// Replays the server's navigation of an entity that no client steers: its destination, or else its velocity.
class NetworkNavMeshAgent2D : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(NetworkNavMeshAgent2D, NetworkBehaviourNonAlloc, agent)

    BROADCAST_CALL(RpcWarped, Vec2 position);
    void OnRpcWarped(Vec2 position);

    bool HasPath() const;

    void WriteSyncState(NetworkWriter& writer, bool initialState) override;
    void ReadSyncState(NetworkReader& reader, bool initialState) override;
    void OnUpdate() override;

    Ref<NavMeshAgent2D> agent;

private:
    void OnStartServer() override { lastUpdatePosition = Object().Position2D(); }
    void UpdateServer();

    /// Applied every frame until the next state.
    Vec2 requiredVelocity{};

    Vec2 lastUpdatePosition{};
    Vec2 lastSerializedVelocity{};
};

}  // namespace ebrin
