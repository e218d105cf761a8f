/*
 * Starting or stopping a group only marks the render system's grouping stale; nothing is regrouped
 * inside these calls.
 */
#include "engine/render/world/SortingGroup.h"

#include "engine/render/world/RenderSystem.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::OnEnable() {
    World::Get<RenderSystem>().RegroupLater();
}

void SortingGroup::OnDisable() {
    World::Get<RenderSystem>().RegroupLater();
}

}  // namespace ebrin
