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

/// What becomes of the objects that a scene marks later="true".
enum class LaterObjects { BuildNow, Wait };

/// Builds the objects of a scene or a template from the XML that ExpandScene gives. They are in no scene yet and get
/// no calls, so this needs no world. Faults are thrown as ContentError, with the source's file and line.
class SceneReader {
public:
    /// Makes the objects and their components, with default fields. The text is parsed where it lies. Objects that
    /// wait are left out until BuildLater, and a reference into one of them from the others is refused.
    explicit SceneReader(std::string xml, LaterObjects later = LaterObjects::BuildNow);
    ~SceneReader();

    /// Sets the fields, and insists on every required reference.
    void BindFields(AssetSource& assets);

    /// Sets those of one class of components and no others, for a tool that reads only them.
    void BindFieldsOf(const ComponentType& type, AssetSource& assets);

    /// The unseen parent of the top-level objects.
    std::unique_ptr<SceneObject> TakeHolder() { return std::move(m_OwnedHolder); }

    bool HasWaiting() const { return !m_Waiting.empty(); }

    /// Makes the objects that wait, each in its place among its siblings, and binds their fields. Where their parent
    /// is in the world by now they enter it; on a fault none of them is left.
    void BuildLater(AssetSource& assets);

private:
    class Context;

    /// A component's fields are copied out of its element only as they are bound, and let go after.
    struct PendingFields {
        Component* m_Component;
        pugi::xml_node_struct* m_Element;
    };

    /// An object left out until BuildLater.
    struct Waiting {
        pugi::xml_node_struct* m_Element;
        Ref<SceneObject> m_Parent;
        /// The next sibling that was made at once; none puts it last.
        Ref<SceneObject> m_Before;
        int m_Depth;
    };

    void ReadObject(pugi::xml_node element, SceneObject& parent, int depth);
    void ReadInto(pugi::xml_node element, SceneObject& object, int depth);
    void ReadComponent(pugi::xml_node element, SceneObject& object);
    void AddId(std::string_view id, SceneObject* object);
    void Wait(pugi::xml_node element, SceneObject& parent, int depth);
    void ReserveIds(pugi::xml_node element, int depth);

    std::string m_Xml;
    std::unique_ptr<pugi::xml_document> m_Document;
    std::unique_ptr<SceneObject> m_OwnedHolder;
    /// Handles, since the scene lives on while objects wait, and may lose any of them meanwhile.
    Ref<SceneObject> m_Holder;
    /// The ids are views into the document. Those of objects that wait lead nowhere until they are made.
    std::unordered_map<std::string_view, Ref<SceneObject>> m_Ids;
    std::vector<Ref<SceneObject>> m_Tops;
    std::vector<PendingFields> m_Pending;
    bool m_Deferring;
    std::vector<Waiting> m_Waiting;
};

}  // namespace ebrin
