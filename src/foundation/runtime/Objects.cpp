/*
 * Small helpers over the scene tree and the application: listing direct children, testing by exact
 * name whether a scene is open, quitting, and searching an object's subtree.
 */
#include "foundation/runtime/Objects.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"

namespace ebrin {

std::vector<Ref<SceneObject>> Utils::GetAllChildren(const Ref<SceneObject>& object) {
    std::vector<Ref<SceneObject>> children;
    if (!object) return children;
    // The result holds its own references, so a caller may change the object's children while
    // going through it.
    for (const auto& child : object->Children()) children.emplace_back(child.get());
    return children;
}

bool Utils::IsSceneOpen(std::string_view name) {
    return std::ranges::any_of(World::Current().Scenes().OpenScenes(),
                               [&](const auto& scene) { return scene->Name() == name; });
}

void Utils::Shutdown() {
    Log::Info("Shutdown");
    Application::Quit();
}

Ref<SceneObject> Extensions::FindRecursively(SceneObject& object, std::string_view name) {
    // The object itself is tested first, so it wins over a descendant of the same name.
    return object.Name() == name ? Ref(&object) : object.FindDescendant(name);
}

}  // namespace ebrin
