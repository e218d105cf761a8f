#pragma once

#include "engine/net/sync/RemoteMethod.h"
#include "net/components/NetworkBehaviourNonAlloc.h"

namespace ebrin {

class NavMeshAgent2D;
class Player;

/// A player's movement. Its owner steers and reports where it stands; everybody else follows the server's view of it,
/// and so does the owner when it has strayed too far.
class NetworkNavMeshAgentRubberbanding2D : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(NetworkNavMeshAgentRubberbanding2D, NetworkBehaviourNonAlloc, m_Agent, m_Entity)

    COMMAND(CmdMoved, Vec2 position);
    TARGETED_CALL(TargetResetMovement, Vec2 resetPosition);
    void OnCmdMoved(Vec2 position);
    void OnTargetResetMovement(Vec2 resetPosition);

    bool IsValidDestination(Vec2 position) const;
    /// On a server: stops the owner where the server has it.
    void ResetMovement();

    void WriteSyncState(NetworkWriter& writer, bool initialState) override;
    void ReadSyncState(NetworkReader& reader, bool initialState) override;
    void OnUpdate() override;

    Ref<NavMeshAgent2D> m_Agent;
    Ref<Player> m_Entity;

private:
    void WalkTo(Vec2 position);

    Vec2 lastServerPosition{};
    double lastSentTime = 0;
};

}  // namespace ebrin
