/*
 * Overwrites the navigation system's path-finding budget once, on creation. The budget is held by
 * reference, so the old value must be logged before the assignment.
 */
#include "world/navigation/NavMeshPathfindingIterationsPerFrame.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NavMeshPathfindingIterationsPerFrame);

void NavMeshPathfindingIterationsPerFrame::OnCreate() {
    int& budget = World::Get<NavigationSystem>().m_PathfindingIterationsPerFrame;
    Log::Info("Setting NavMesh Pathfinding Iterations Per Frame from {} to {}", budget, iterations);
    budget = iterations;
}

}  // namespace ebrin
