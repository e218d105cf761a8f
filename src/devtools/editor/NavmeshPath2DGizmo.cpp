/*
 * Draws the agent's current path anew in each late update, as debug lines coloured by the path's
 * status.
 */
#include "devtools/editor/NavmeshPath2DGizmo.h"

#include "engine/platform/Device.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/scene/Register.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {
namespace {

Color PathColor(NavPathStatus status) {
    switch (status) {
        case NavPathStatus::Partial: return {1, 1, 0};
        case NavPathStatus::Invalid: return {1, 0, 0};
        default: return Color::White();
    }
}

}  // namespace

REGISTER_COMPONENT(NavmeshPath2DGizmo);

void NavmeshPath2DGizmo::OnLateUpdate() {
    if (!Device::IsEditor()) return;
    const NavMeshPath2D path = Object().GetComponent<NavMeshAgent2D>()->path();
    // Starts at 1 because each line joins a corner to the one before it. Three corners give two
    // lines; one corner or none gives nothing.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        World::Get<RenderSystem>().DrawDebugLine(path.corners[i - 1], path.corners[i], PathColor(path.status));
    }
}

}  // namespace ebrin
