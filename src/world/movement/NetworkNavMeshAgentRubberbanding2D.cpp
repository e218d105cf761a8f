/*
 * Lets the owning client steer a player while the server keeps the shared view. The owner reports
 * its position through CmdMoved, the server's agent walks there, and the state sent back makes the
 * other clients walk after it. ResetMovement goes the opposite way and puts the owner back where
 * the server has it.
 */
#include "world/movement/NetworkNavMeshAgentRubberbanding2D.h"

#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/scene/Register.h"
#include "foundation/text/Format.h"
#include "world/movement/CatchUp.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkNavMeshAgentRubberbanding2D);
REMOTE_BODY(NetworkNavMeshAgentRubberbanding2D, CmdMoved);
REMOTE_BODY(NetworkNavMeshAgentRubberbanding2D, TargetResetMovement);

void NetworkNavMeshAgentRubberbanding2D::OnCmdMoved(Vec2 position) {
    // A refused report moves nothing, but the state is still marked dirty, so the server's own
    // position goes out.
    if (!m_Entity->IsMovementUnderServerControl() && IsValidDestination(position)) WalkTo(position);
    SetDirty();
}

void NetworkNavMeshAgentRubberbanding2D::OnTargetResetMovement(Vec2 resetPosition) {
    Extensions::ResetMovement(*m_Agent);
    m_Agent->Warp(resetPosition);
}

bool NetworkNavMeshAgentRubberbanding2D::IsValidDestination(Vec2) const {
    return m_Entity->m_Health != 0;
}

void NetworkNavMeshAgentRubberbanding2D::ResetMovement() {
    if (!Network::RequireServer("NetworkNavMeshAgentRubberbanding2D::ResetMovement")) return;
    TargetResetMovement(Object().Position2D());
    SetDirty();
}

void NetworkNavMeshAgentRubberbanding2D::WriteSyncState(NetworkWriter& writer, bool) {
    NetCodec::Write(writer, Object().Position2D(), m_Agent->speed(), m_Entity->IsMovementUnderServerControl());
}

void NetworkNavMeshAgentRubberbanding2D::ReadSyncState(NetworkReader& reader, bool) {
    const auto position = NetCodec::Read<Vec2>(reader);
    const auto speed = NetCodec::Read<float>(reader);
    const auto isUnderServerControl = NetCodec::Read<bool>(reader);

    // The three fields are read before this exit, so the reader is left at the end of this state.
    if (!m_Agent->isOnNavMesh()) {
        Log::Warning("NetworkNavMeshAgent.OnSerialize: agent not on NavMesh, name={} position={} new position={}",
                     Name(), Utils::DebugVector3(Object().Position()), Utils::DebugVector3(Vec3(position, 0)));
        return;
    }
    // The owner ignores the position while it steers itself, but the catch-up below still applies
    // to it: at speed 5 it is pulled back once more than 10 units away.
    if (isUnderServerControl || !IsLocalPlayer()) WalkTo(position);
    m_Agent->SetSpeed(speed);
    CatchUpWithServer(*m_Agent, position);
}

void NetworkNavMeshAgentRubberbanding2D::OnUpdate() {
    const Vec2 position = Object().Position2D();
    if (IsServer()) {
        // Catches jumps that no report caused, such as a warp on the server; reported moves are
        // marked dirty in OnCmdMoved.
        if (glm::distance(position, lastServerPosition) > m_Agent->speed()) SetDirty();
        lastServerPosition = position;
    } else if (IsLocalPlayer() && Network::IsClientActive() && Network::Time() >= lastSentTime + m_SyncInterval) {
        CmdMoved(position);
        lastSentTime = Network::Time();
    }
}

void NetworkNavMeshAgentRubberbanding2D::WalkTo(Vec2 position) {
    // Ends the walk on the reported point itself, not short of it.
    m_Agent->SetStoppingDistance(0);
    m_Agent->SetDestination(position);
}

}  // namespace ebrin
