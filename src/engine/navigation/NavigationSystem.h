#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/World.h"

namespace ebrin {

class NavMeshAgent;

/// Holds the mesh of the open map, carves the obstacles into it and moves the agents.
class NavigationSystem : public System {
public:
    /// Kept for its readers: a path is always planned whole, at once.
    int m_PathfindingIterationsPerFrame = 100;

    /// Null while no map is open.
    const std::shared_ptr<NavMesh>& Mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<NavMesh> mesh) { m_Mesh = std::move(mesh); }

    void Step(Phase phase) override;

private:
    std::shared_ptr<NavMesh> m_Mesh;
    /// Those of this step, kept so that a steady step allocates nothing.
    std::vector<Ref<NavMeshAgent>> m_Agents;
};

}  // namespace ebrin
