/*
 * Carries an agent's navigation from the server to its clients. Each server frame marks the state
 * dirty; WriteSyncState sends position and speed, then either a destination or a velocity, and
 * ReadSyncState must take the fields in that same order. Sudden jumps go separately, through
 * RpcWarped.
 */
#include "world/movement/NetworkNavMeshAgent2D.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "foundation/text/Format.h"
#include "world/movement/CatchUp.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkNavMeshAgent2D);
REMOTE_BODY(NetworkNavMeshAgent2D, RpcWarped);

void NetworkNavMeshAgent2D::OnRpcWarped(Vec2 position) {
    agent->Warp(position);
}

bool NetworkNavMeshAgent2D::HasPath() const {
    if (agent) return agent->hasPath();
    Log::Info("No Navmesh = {}", Name());
    return false;
}

void NetworkNavMeshAgent2D::WriteSyncState(NetworkWriter& writer, bool) {
    // The flag tells the reader which fields follow. It is false without an agent, so the branch
    // below that uses the agent unchecked is not entered.
    const bool hasPath = HasPath();
    NetCodec::Write(writer, Object().Position2D(), agent ? agent->speed() : 0.0f, hasPath);
    if (hasPath) {
        NetCodec::Write(writer, agent->destination(), agent->stoppingDistance());
    } else {
        lastSerializedVelocity = agent ? agent->velocity() : Vec2();
        NetCodec::Write(writer, lastSerializedVelocity);
    }
}

void NetworkNavMeshAgent2D::ReadSyncState(NetworkReader& reader, bool) {
    const auto position = NetCodec::Read<Vec2>(reader);
    agent->SetSpeed(NetCodec::Read<float>(reader));

    if (NetCodec::Read<bool>(reader)) {
        const auto destination = NetCodec::Read<Vec2>(reader);
        const auto stoppingDistance = NetCodec::Read<float>(reader);
        // Otherwise OnUpdate would go on resetting the path that is about to be set.
        requiredVelocity = {};
        if (agent->isOnNavMesh()) {
            agent->SetStoppingDistance(stoppingDistance);
            agent->SetDestination(destination);
        } else {
            Log::Warning("NetworkNavMeshAgent.OnDeserialize: agent not on NavMesh, name={} position={} destination={}",
                         Name(), Utils::DebugVector3(Object().Position()), Utils::DebugVector3(Vec3(destination, 0)));
        }
    } else {
        requiredVelocity = NetCodec::Read<Vec2>(reader);
        agent->ResetPath();
    }
    // The new speed is already in place, and it sets the tolerated gap: at speed 3.5 the agent
    // warps when more than 7 units off.
    CatchUpWithServer(*agent, position);
}

void NetworkNavMeshAgent2D::OnUpdate() {
    if (IsServer()) {
        UpdateServer();
    } else if (requiredVelocity != Vec2()) {
        agent->ResetPath();
        agent->SetVelocity(requiredVelocity);
    }
}

void NetworkNavMeshAgent2D::UpdateServer() {
    const Vec2 position = Object().Position2D();
    // Without a path and with the velocity last sent, a step in one frame longer than a whole
    // second's walk is taken for a jump.
    const bool isSteady = agent && !HasPath() && agent->velocity() == lastSerializedVelocity;
    if (isSteady && glm::distance(position, lastUpdatePosition) > agent->speed()) RpcWarped(position);
    lastUpdatePosition = position;
    SetDirty();
}

}  // namespace ebrin
