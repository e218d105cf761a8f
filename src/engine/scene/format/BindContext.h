#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace ebrin {

class Component;
class SceneObject;

/// Where the references in a piece of content lead. Whatever cannot be found throws ContentError.
///
/// An object is written "#id", "." for the one that is being read, or as the path of a template. A component is
/// written as its object, or as one above it; "#id:Class" picks among several.
class BindContext {
public:
    explicit BindContext(AssetSource& assets) : m_Assets(assets) {}
    virtual ~BindContext() = default;

    AssetSource& Assets() const { return m_Assets; }
    AssetRef<Asset> ResolveAsset(std::string_view path);
    SceneObject& ResolveObject(std::string_view text);

    /// The first component that `fits`, on the object and then under it.
    Component& ResolveComponent(std::string_view text, const std::function<bool(const Component&)>& fits);

    /// With no object given: the nearest of that class up the hierarchy, or else the first in the file.
    Component& ResolveComponent(std::string_view object, std::string_view className);

protected:
    // Only scenes and templates have objects.
    virtual SceneObject* CurrentObject() const { return nullptr; }
    virtual SceneObject* ObjectWithId(std::string_view) const { return nullptr; }
    /// The top-level objects of the file, in order, wherever they have been moved to since.
    virtual std::span<const Ref<SceneObject>> FileObjects() const { return {}; }

private:
    AssetSource& m_Assets;
};

}  // namespace ebrin
