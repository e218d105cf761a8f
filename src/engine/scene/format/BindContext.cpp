/*
 * Follows written references to assets, objects and components, and throws ContentError where one
 * leads nowhere. A class name becomes a test, which is then tried on the components of an object
 * and of those under it. The two ResolveComponent overloads call each other: the text form splits
 * at the first colon, so the object part that comes back to it holds no colon and the recursion
 * ends.
 */
#include "engine/scene/format/BindContext.h"

#include <fmt/core.h>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/scene/format/DataNode.h"

namespace ebrin {
namespace {

using ComponentTest = std::function<bool(const Component&)>;

Component* ComponentOn(const SceneObject& object, const ComponentTest& fits) {
    for (const auto& component : object.Components()) {
        if (fits(*component)) return component.get();
    }
    return nullptr;
}

Component* ComponentUnder(const SceneObject& top, const ComponentTest& fits) {
    Component* found = nullptr;
    // The visitor returns what it found, and Search must stop at the first non-null result, or the
    // next visit would overwrite it.
    top.Search(Inactive::Include, [&](const SceneObject& object) { return (found = ComponentOn(object, fits)); });
    return found;
}

ComponentTest IsOfClass(std::string_view className) {
    const ComponentType* type = ComponentType::Find(className);
    if (!type) throw ContentError(fmt::format("unknown component {}", className));
    return [type](const Component& component) { return component.Type().IsA(*type); };
}

}  // namespace

AssetRef<Asset> BindContext::ResolveAsset(std::string_view path) {
    AssetRef<Asset> asset = m_Assets.FindAsset(path);
    if (!asset) throw ContentError(fmt::format("unknown asset \"{}\"", path));
    return asset;
}

SceneObject& BindContext::ResolveObject(std::string_view text) {
    SceneObject* object = nullptr;
    if (text == ".") {
        object = CurrentObject();
    } else if (text.starts_with('#')) {
        // An asset that exists but is no Template leaves the object null and is refused below,
        // while an unknown path already throws in ResolveAsset.
        object = ObjectWithId(text.substr(1));
    } else if (const auto found = std::dynamic_pointer_cast<Template>(ResolveAsset(text))) {
        object = found->Root().Get();
    }
    if (!object) throw ContentError(fmt::format("\"{}\" is neither an object nor a template", text));
    return *object;
}

Component& BindContext::ResolveComponent(std::string_view text, const ComponentTest& fits) {
    const std::size_t colon = text.find(':');
    Component* const found = colon == std::string_view::npos
                                 ? ComponentUnder(ResolveObject(text), fits)
                                 : &ResolveComponent(text.substr(0, colon), text.substr(colon + 1));
    // The class named after the colon need not be the one the caller wants, so its component is
    // tested again. ResolveHandle relies on this for its static_cast.
    if (!found || !fits(*found)) throw ContentError(fmt::format("\"{}\" has no component of the right class", text));
    return *found;
}

Component& BindContext::ResolveComponent(std::string_view object, std::string_view className) {
    const ComponentTest fits = IsOfClass(className);
    if (!object.empty()) return ResolveComponent(object, fits);

    // Looks only at the current object's own components and at those of its ancestors, not at
    // siblings.
    for (Ref<SceneObject> above = CurrentObject(); above; above = above->Parent()) {
        if (Component* found = ComponentOn(*above, fits)) return *found;
    }
    for (const Ref<SceneObject>& top : FileObjects()) {
        // A top-level object that is gone leaves a null reference, which is passed over.
        if (Component* found = top ? ComponentUnder(*top, fits) : nullptr) return *found;
    }
    throw ContentError(fmt::format("there is no {} here", className));
}

}  // namespace ebrin
