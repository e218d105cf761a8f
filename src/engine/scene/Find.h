#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/World.h"

// Searches of all open scenes and of what is kept across loads. Components come oldest first, enabled or not.

namespace ebrin {

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    for (const Ref<Component>& component : World::Current().Instances(T::StaticType())) {
        if (component && (inactive == Inactive::Include || component->Object().IsActiveInHierarchy())) {
            return static_cast<T*>(component.Get());
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : World::Current().Instances(T::StaticType())) {
        if (component && (inactive == Inactive::Include || component->Object().IsActiveInHierarchy())) {
            found.emplace_back(static_cast<T*>(component.Get()));
        }
    }
    return found;
}

/// Active objects only.
Ref<SceneObject> FindByName(std::string_view name);
Ref<SceneObject> FindByTag(std::string_view tag);

}  // namespace ebrin
