#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class NavMeshObstacle;

/// A box that follows its object and, while it carves, cannot be walked on.
class NavMeshObstacle2D : public Component {
public:
    COMPONENT(NavMeshObstacle2D, Component, center, size, carve)

    Vec2 velocity() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vec2 center{};
    Vec2 size{1};
    bool carve = false;

private:
    Ref<NavMeshObstacle> obst;
};

}  // namespace ebrin
