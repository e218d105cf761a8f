#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Sets the engine's path-finding budget.
class NavMeshPathfindingIterationsPerFrame : public Component {
public:
    COMPONENT(NavMeshPathfindingIterationsPerFrame, Component, iterations)

    void OnCreate() override;

    int iterations = 100;
};

}  // namespace ebrin
