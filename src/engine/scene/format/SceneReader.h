#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/format/DataNode.h"

namespace pugi {
class xml_node;
}

namespace ebrin {

struct ComponentType;

/// Builds the objects of a scene or a template from the XML that ExpandScene gives. They are in no scene yet and get
/// no calls, so this needs no world. Faults are thrown as ContentError, with the source's file and line.
class SceneReader {
public:
    /// Makes the objects and their components, with default fields.
    explicit SceneReader(std::string_view xml);

    /// Sets the fields, and insists on every required reference.
    void BindFields(AssetSource& assets);

    /// Sets those of one class of components and no others, for a tool that reads only them.
    void BindFieldsOf(const ComponentType& type, AssetSource& assets);

    /// The unseen parent of the top-level objects.
    std::unique_ptr<SceneObject> TakeHolder() { return std::move(m_OwnedHolder); }

private:
    class Context;

    struct PendingFields {
        Component* m_Component;
        DataNode m_Fields;
        std::string m_Scope;
        std::string m_Source;
    };

    void ReadObject(pugi::xml_node element, SceneObject& parent, int depth);
    void ReadComponent(pugi::xml_node element, SceneObject& object);

    std::unique_ptr<SceneObject> m_OwnedHolder;
    SceneObject* m_Holder;
    std::unordered_map<std::string, SceneObject*> m_Ids;
    std::vector<PendingFields> m_Pending;
};

}  // namespace ebrin
