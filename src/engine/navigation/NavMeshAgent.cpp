/*
 * Ties a walker to its scene object: a step takes over the object's position if something else
 * moved it, advances the walker and writes the result back. A difference from m_ObjectPosition is
 * what tells of such a move.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::KeepTo(std::shared_ptr<NavMesh> mesh) {
    m_OwnMesh = std::move(mesh);
    if (IsActiveAndEnabled()) OnEnable();
}

void NavMeshAgent::OnEnable() {
    m_ObjectPosition = Object().Position2D();
    Place(m_OwnMesh ? m_OwnMesh : World::Get<NavigationSystem>().Mesh(), m_ObjectPosition);
}

void NavMeshAgent::OnDisable() {
    Place(nullptr, Position());
}

void NavMeshAgent::Step(const std::shared_ptr<NavMesh>& worldMesh) {
    const std::shared_ptr<NavMesh>& mesh = m_OwnMesh ? m_OwnMesh : worldMesh;
    if (Object().Position2D() != m_ObjectPosition) {
        Place(mesh, Object().Position2D());
    } else if (mesh.get() != Mesh()) {
        Place(mesh, Position());
    }
    Advance(Time::Delta());
    if (Position() != m_ObjectPosition) Object().SetPosition(Position());
    // Read back rather than copied from Position(), so that any rounding in the object is not
    // taken for a move at the next step.
    m_ObjectPosition = Object().Position2D();
}

}  // namespace ebrin
