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
class xml_document;
class xml_node;
struct xml_node_struct;
}  // namespace pugi

namespace ebrin {

struct ComponentType;

/// Builds the objects of a scene or a template from the XML that ExpandScene gives. They are in no scene yet and get
/// no calls, so this needs no world. Faults are thrown as ContentError, with the source's file and line.
class SceneReader {
public:
    /// Makes the objects and their components, with default fields. The text is parsed where it lies.
    explicit SceneReader(std::string xml);
    ~SceneReader();

    /// Sets the fields, and insists on every required reference.
    void BindFields(AssetSource& assets);

    /// Sets those of one class of components and no others, for a tool that reads only them.
    void BindFieldsOf(const ComponentType& type, AssetSource& assets);

    /// The unseen parent of the top-level objects.
    std::unique_ptr<SceneObject> TakeHolder() { return std::move(m_OwnedHolder); }

private:
    class Context;

    /// A component's fields are copied out of its element only as they are bound, and let go after.
    struct PendingFields {
        Component* m_Component;
        pugi::xml_node_struct* m_Element;
    };

    void ReadObject(pugi::xml_node element, SceneObject& parent, int depth);
    void ReadComponent(pugi::xml_node element, SceneObject& object);

    std::string m_Xml;
    std::unique_ptr<pugi::xml_document> m_Document;
    std::unique_ptr<SceneObject> m_OwnedHolder;
    SceneObject* m_Holder;
    /// The ids are views into the document.
    std::unordered_map<std::string_view, SceneObject*> m_Ids;
    std::vector<PendingFields> m_Pending;
};

}  // namespace ebrin
