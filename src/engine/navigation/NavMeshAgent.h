#pragma once

#include "engine/navigation/NavWalker.h"
#include "engine/scene/Component.h"

namespace ebrin {

/// A NavWalker on the world's mesh that carries its object along, between OnUpdate and OnLateUpdate. It steps onto
/// the mesh where its object stands whenever it is enabled, and whenever something else has moved the object.
class NavMeshAgent : public Component, public NavWalker {
public:
    COMPONENT(NavMeshAgent, Component)

    // Kept for their readers: agents walk through each other, turn at once, and always plan again when they must.
    float m_Radius = 0.5f;
    float m_AngularSpeed = 120;
    int m_AvoidanceQuality = 0;
    int m_AvoidancePriority = 50;
    bool m_AutoRepath = false;

    /// For a server with several maps: from now on it walks on this mesh, whichever the world has.
    void KeepTo(std::shared_ptr<NavMesh> mesh);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    void Step(const std::shared_ptr<NavMesh>& worldMesh);

    std::shared_ptr<NavMesh> m_OwnMesh;
    Vec2 m_ObjectPosition;
};

}  // namespace ebrin
