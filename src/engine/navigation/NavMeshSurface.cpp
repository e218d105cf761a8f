/*
 * Gives its mesh to the NavigationSystem when enabled and takes it back when disabled.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NavMeshSurface);

void NavMeshSurface::OnEnable() {
    if (!m_Data) throw ContentError("a navigation surface needs its data");
    // Built once and kept for later enabling.
    if (!m_Mesh) m_Mesh = std::make_shared<NavMesh>(m_Data);
    World::Get<NavigationSystem>().SetMesh(m_Mesh);
}

void NavMeshSurface::OnDisable() {
    NavigationSystem& navigation = World::Get<NavigationSystem>();
    // Another surface may have set its mesh since, and that one must stay.
    if (navigation.Mesh() == m_Mesh) navigation.SetMesh(nullptr);
}

}  // namespace ebrin
