/*
 * Looks for the first active object with a given name or tag, scene by scene in the order they
 * were opened, and last among what is kept across loads.
 */
#include "engine/scene/Find.h"

namespace ebrin {
namespace {

using TextOf = const std::string& (SceneObject::*)() const;

// Depth first: a child is tested before its own children, and those before its next sibling. The
// parent itself is not tested. An inactive child ends its branch, since nothing beneath it can be
// active.
Ref<SceneObject> FindUnder(const SceneObject& parent, TextOf textOf, std::string_view text) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        if ((*child.*textOf)() == text) return child.get();
        if (const Ref<SceneObject> found = FindUnder(*child, textOf, text)) return found;
    }
    return {};
}

Ref<SceneObject> FindAnywhere(TextOf textOf, std::string_view text) {
    SceneDirector& scenes = World::Current().Scenes();
    for (const auto& scene : scenes.OpenScenes()) {
        if (const Ref<SceneObject> found = FindUnder(scene->Holder(), textOf, text)) return found;
    }
    return FindUnder(scenes.Persistent().Holder(), textOf, text);
}

}  // namespace

Ref<SceneObject> FindByName(std::string_view name) {
    return FindAnywhere(&SceneObject::Name, name);
}

Ref<SceneObject> FindByTag(std::string_view tag) {
    return FindAnywhere(&SceneObject::Tag, tag);
}

}  // namespace ebrin
