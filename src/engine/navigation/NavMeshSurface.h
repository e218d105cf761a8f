#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace ebrin {

class NavMesh;
class NavMeshData;

/// Gives the world its mesh while it is enabled. The mesh lies where it was baked, wherever this object is.
class NavMeshSurface : public Component {
public:
    COMPONENT(NavMeshSurface, Component, m_Data)

    AssetRef<NavMeshData> m_Data;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<NavMesh> m_Mesh;
};

}  // namespace ebrin
