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

/// Into a list that the caller keeps, so that a search made every frame allocates nothing once the list is grown.
template <class T>
void FindAll(std::vector<Ref<T>>& found, Inactive inactive = Inactive::Skip) {
    found.clear();
    for (const Ref<Component>& component : World::Current().Instances(T::StaticType())) {
        if (component && (inactive == Inactive::Include || component->Object().IsActiveInHierarchy())) {
            found.emplace_back(static_cast<T*>(component.Get()));
        }
    }
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    FindAll(found, inactive);
    return found;
}

/// Active objects only.
Ref<SceneObject> FindByName(std::string_view name);
Ref<SceneObject> FindByTag(std::string_view tag);

}  // namespace ebrin
