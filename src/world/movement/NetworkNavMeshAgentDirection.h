#pragma once

#include "engine/net/sync/RemoteMethod.h"
#include "net/components/NetworkBehaviourNonAlloc.h"

namespace ebrin {

class Player;

/// Lets the others see which way a player faces while it stands still.
class NetworkNavMeshAgentDirection : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(NetworkNavMeshAgentDirection, NetworkBehaviourNonAlloc, m_Entity)

    COMMAND(CmdDirection, Vec2 direction);
    void OnCmdDirection(Vec2 direction);

    void WriteSyncState(NetworkWriter& writer, bool initialState) override;
    void ReadSyncState(NetworkReader& reader, bool initialState) override;
    void OnUpdate() override;

    Ref<Player> m_Entity;

private:
    Vec2 m_LastSendDirection{};
    double lastSentTime = 0;
};

}  // namespace ebrin
