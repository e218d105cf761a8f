#pragma once

#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {

/// Jumps to where the server has the entity, if that is too far to make up by walking.
inline void CatchUpWithServer(NavMeshAgent2D& agent, Vec2 serverPosition) {
    constexpr float kToleratedSeconds = 2;
    const float gap = glm::distance(agent.Object().Position2D(), serverPosition);
    if (gap > agent.speed() * kToleratedSeconds && agent.isOnNavMesh()) agent.Warp(serverPosition);
}

}  // namespace ebrin
