/*
 * In the navigation phase, measures the obstacles, gives the mesh the carvings of the enabled ones
 * and only then steps the agents, so the mesh holds this step's carvings before any agent uses it.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Find.h"

namespace ebrin {

void NavigationSystem::Step(Phase phase) {
    if (phase != Phase::Navigation) return;

    std::vector<NavCarving> carvings;
    for (const Ref<NavMeshObstacle>& obstacle : FindAll<NavMeshObstacle>()) {
        // Comes before the enabled test, so disabled obstacles that were found are measured too.
        obstacle->MeasureVelocity();
        if (obstacle->IsEnabled() && obstacle->m_Carve) carvings.push_back(obstacle->Carving());
    }
    if (m_Mesh) m_Mesh->SetCarvings(std::move(carvings));

    FindAll(m_Agents);
    for (const Ref<NavMeshAgent>& agent : m_Agents) {
        if (agent->IsEnabled()) agent->Step(m_Mesh);
    }
}

}  // namespace ebrin
