#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// On the editor platforms, draws the path of its object's NavMeshAgent2D: yellow when partial, red when invalid.
class NavmeshPath2DGizmo : public Component {
public:
    COMPONENT(NavmeshPath2DGizmo, Component)

    void OnLateUpdate() override;
};

}  // namespace ebrin
