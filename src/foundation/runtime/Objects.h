#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace ebrin {

namespace Utils {

using ebrin::Instantiate;

/// Runs the hooks of `Class`: those of its HANDLERS, and then of its bases', whose name starts with the prefix.
/// The class is named at the call, so that what derives from it adds none.
template <class Class>
void InvokeMany(std::type_identity_t<Class>& target, std::string_view prefix, const std::any& argument = {}) {
    Class::StaticType().CallHooks(target, prefix, argument);
}

/// One level only, in order. Empty for no object.
std::vector<Ref<SceneObject>> GetAllChildren(const Ref<SceneObject>& object);

bool IsSceneOpen(std::string_view name);

/// Quits the application at the end of the frame.
void Shutdown();

}  // namespace Utils

namespace Extensions {

/// The object itself or one under it, depth first, inactive ones included.
Ref<SceneObject> FindRecursively(SceneObject& object, std::string_view name);

}  // namespace Extensions

}  // namespace ebrin
