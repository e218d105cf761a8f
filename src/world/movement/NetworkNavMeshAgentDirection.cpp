#include "world/movement/NetworkNavMeshAgentDirection.h"

#include "engine/net/Network.h"
#include "engine/scene/Register.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkNavMeshAgentDirection);
REMOTE_BODY(NetworkNavMeshAgentDirection, CmdDirection);

void NetworkNavMeshAgentDirection::OnCmdDirection(Vec2 direction) {
    m_Entity->m_Agent->m_DirectionOnStop = direction;
    SetDirty();
}

void NetworkNavMeshAgentDirection::WriteSyncState(NetworkWriter& writer, bool) {
    NetCodec::Write(writer, m_Entity->m_Agent->m_DirectionOnStop);
}

void NetworkNavMeshAgentDirection::ReadSyncState(NetworkReader& reader, bool initialState) {
    const auto direction = NetCodec::Read<Vec2>(reader);
    // To the owner an update is a late echo of its own report, which would turn it back.
    if (initialState || !IsLocalPlayer()) m_Entity->m_Agent->m_DirectionOnStop = direction;
}

void NetworkNavMeshAgentDirection::OnUpdate() {
    // The object outlasts its link by a frame.
    if (!IsLocalPlayer() || !Network::IsClientActive()) return;
    NavMeshAgent2D& agent = *m_Entity->m_Agent;
    agent.m_DirectionOnStop = agent.m_Direction;

    if (Network::Time() < lastSentTime + m_SyncInterval) return;
    lastSentTime = Network::Time();
    if (NearlyEqual(agent.velocity(), Vec2()) && !NearlyEqual(agent.m_Direction, m_LastSendDirection)) {
        CmdDirection(agent.m_Direction);
        m_LastSendDirection = agent.m_Direction;
    }
}

}  // namespace ebrin
