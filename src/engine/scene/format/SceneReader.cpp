/*
 * Builds the object tree in two steps. The constructor makes the objects and components and notes
 * each component's element in m_Pending; BindFields then reads the fields, when the ids are
 * already known and references can point forward as well as back. Objects marked later can be held
 * back: the first step then only records their places and reserves their ids, and BuildLater runs
 * both steps for them. The ids and the noted elements belong to the document that the reader
 * keeps, so it has to live until the last binding.
 */
#include "engine/scene/format/SceneReader.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/scene/format/Bind.h"
#include "engine/scene/format/SceneMarkup.h"

namespace ebrin {
namespace {

// Attributes and child elements both become child nodes, attributes first, so a simple field can
// be written either way.
DataNode FieldsOf(pugi::xml_node element, int depth) {
    if (depth > markup::kDeepest) throw ContentError("the fields are nested too deeply");

    DataNode node{element.name(), element.child_value()};
    node.m_Children.reserve(std::distance(element.attributes_begin(), element.attributes_end()) +
                            std::distance(element.begin(), element.end()));
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // A field's own name may begin with an underscore too.
        const std::string_view name = attribute.name();
        if (name == markup::kSource || name == markup::kScope || name == markup::kAmends) continue;
        node.m_Children.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) node.m_Children.push_back(FieldsOf(child, depth + 1));
    }
    return node;
}

template <class T>
T ReadAs(pugi::xml_attribute attribute, T value) {
    detail::ReadValue(value, {.m_Text = attribute.value()});
    return value;
}

void ApplyAttribute(SceneObject& object, pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    if (name == "tag") {
        object.SetTag(attribute.value());
    } else if (name == "layer") {
        object.SetLayer(Layer::Named(attribute.value()));
    } else if (name == "active") {
        object.SetActive(ReadAs(attribute, true));
    } else if (name == "position") {
        object.SetLocalPosition(ReadAs(attribute, Vec3(0)));
    } else if (name == "rotation") {
        // One number is a turn about z: "90" gives (0, 0, 90). Anything else is read as a vector.
        const std::optional<float> aboutZ = ParseNumber<float>(attribute.value());
        object.SetLocalRotation(aboutZ ? Vec3(0, 0, *aboutZ) : ReadAs(attribute, Vec3(0)));
    } else if (name == "scale") {
        // One number scales x and y and leaves z at 1: "2" gives (2, 2, 1).
        const std::optional<float> uniform = ParseNumber<float>(attribute.value());
        object.SetLocalScale(uniform ? Vec3(*uniform, *uniform, 1) : ReadAs(attribute, Vec3(1)));
    } else if (name != "name" && name != markup::kLater && !name.starts_with('_')) {
        // Names with a leading underscore are let through because ExpandScene writes them; name
        // and later are read where the object is made.
        throw ContentError(fmt::format("an object has no attribute {}", name));
    }
}

/// Where `before` is among `objects`, or their end when it is none or not there.
template <class Objects, class Projection>
auto PlaceOf(Objects& objects, const SceneObject* before, Projection projection) {
    return before ? std::ranges::find(objects, before, projection) : objects.end();
}

// Wrap only an element's own work in this and not the reading of its child objects, or a fault
// would gain another place in front at each level.
template <class Step>
void AtSource(std::string_view source, Step&& step) {
    try {
        step();
    } catch (const ContentError& fault) {
        throw ContentError(fmt::format("{}: {}", source, fault.what()));
    }
}

}  // namespace

class SceneReader::Context : public BindContext {
public:
    Context(const SceneReader& reader, const Component& component, std::string_view scope, AssetSource& assets)
        : BindContext(assets), m_Reader(reader), m_Component(component), m_Scope(scope) {}

private:
    SceneObject* CurrentObject() const override { return &m_Component.Object(); }
    std::span<const Ref<SceneObject>> FileObjects() const override { return m_Reader.m_Tops; }

    /// Looks in the scope where the reference is written, and then in each one around it.
    SceneObject* ObjectWithId(std::string_view id) const override {
        std::string key;
        // Scope "menu.play." with id "label" tries "menu.play.label", "menu.label" and "label".
        // Searching from size - 2 steps over the final dot; where no other dot is left, npos + 1
        // wraps to 0 and the scope becomes empty. The nearest match counts, even if its object
        // still waits.
        for (std::string_view scope = m_Scope;; scope = scope.substr(0, scope.rfind('.', scope.size() - 2) + 1)) {
            key.assign(scope).append(id);
            const auto found = m_Reader.m_Ids.find(key);
            if (found != m_Reader.m_Ids.end()) {
                if (found->second.InstanceId() == 0) throw ContentError(fmt::format("#{} is built later", id));
                return found->second.Get();
            }
            // Also keeps size - 2 from wrapping below zero in the next step.
            if (scope.size() < 2) return nullptr;
        }
    }

    const SceneReader& m_Reader;
    const Component& m_Component;
    std::string_view m_Scope;
};

SceneReader::SceneReader(std::string xml, LaterObjects later)
    : m_Xml(std::move(xml)),
      m_Document(std::make_unique<pugi::xml_document>()),
      m_OwnedHolder(new SceneObject("")),
      m_Holder(m_OwnedHolder.get()),
      m_Deferring(later == LaterObjects::Wait) {
    // The parser writes into m_Xml and the document points there, so the string must stay
    // unchanged from now on.
    if (const pugi::xml_parse_result result = m_Document->load_buffer_inplace(m_Xml.data(), m_Xml.size()); !result) {
        throw ContentError(fmt::format("malformed XML: {}", result.description()));
    }
    for (const pugi::xml_node element : m_Document->document_element().children(markup::kObject)) {
        ReadObject(element, *m_Holder, 0);
    }
    // From here on nothing is put off: BuildLater makes marked objects at any depth, and AddId may
    // fill reserved ids.
    m_Deferring = false;
    for (const auto& top : m_Holder->m_Children) m_Tops.emplace_back(top.get());
}

// Defined here because the header only declares pugi::xml_document, and unique_ptr needs the whole
// type to delete it.
SceneReader::~SceneReader() = default;

void SceneReader::BindFieldsOf(const ComponentType& type, AssetSource& assets) {
    // An amended component has several entries. They are bound in the order they were read, each
    // in its own scope, so a later one overrides the fields it sets.
    for (const PendingFields& pending : m_Pending) {
        Component& component = *pending.m_Component;
        if (!component.Type().IsA(type)) continue;
        const pugi::xml_node element(pending.m_Element);
        Context context(*this, component, element.attribute(markup::kScope).value(), assets);
        AtSource(element.attribute(markup::kSource).value(),
                 [&] { component.Type().m_Bind(component, FieldsOf(element, 0), context); });
    }
}

void SceneReader::BindFields(AssetSource& assets) {
    BindFieldsOf(Component::StaticType(), assets);
    // Checked only after everything is bound, since a later amendment may be what sets a required
    // reference.
    for (const PendingFields& pending : m_Pending) {
        const ComponentType& type = pending.m_Component->Type();
        type.m_VisitReferences(*pending.m_Component, [&](std::string_view field, AnyRef& reference, bool required) {
            if (!required || reference) return;
            const std::string_view source = pugi::xml_node(pending.m_Element).attribute(markup::kSource).value();
            throw ContentError(fmt::format("{}: {}.{} is not set", source, type.m_Name, field));
        });
    }
    m_Pending.clear();
}

void SceneReader::BuildLater(AssetSource& assets) {
    std::vector<Ref<SceneObject>> built;
    try {
        for (const Waiting& waiting : m_Waiting) {
            // The parent may be gone by now; its waiting child is then dropped.
            if (!waiting.m_Parent) continue;
            const pugi::xml_node element(waiting.m_Element);
            const SceneObject* const before = waiting.m_Before.Get();
            auto& siblings = waiting.m_Parent->m_Children;
            // Kept as an index because Adopt may move the vector's storage. With A and C there and
            // B waiting in front of C, place is 1: Adopt gives A, C, B and the rotate makes it A,
            // B, C. With no sibling to stand before, the rotate does nothing.
            const auto place = PlaceOf(siblings, before, &std::unique_ptr<SceneObject>::get) - siblings.begin();
            SceneObject& object = waiting.m_Parent->Adopt(
                std::unique_ptr<SceneObject>(new SceneObject(element.attribute("name").value())));
            built.emplace_back(&object);
            std::rotate(siblings.begin() + place, siblings.end() - 1, siblings.end());
            if (waiting.m_Parent == m_Holder) m_Tops.emplace(PlaceOf(m_Tops, before, &Ref<SceneObject>::Get), &object);
            ReadInto(element, object, waiting.m_Depth);
        }
        BindFields(assets);
    } catch (...) {
        // The entries hold plain pointers to components of the objects that are taken away next.
        m_Pending.clear();
        for (const Ref<SceneObject>& object : built) object->Orphan();
        throw;
    }
    m_Waiting.clear();
    // Built under objects of the world, their components were indexed as they were attached: entering the world again
    // would list each twice.
    for (const Ref<SceneObject>& object : built) {
        // Comes after the binding, so no object starts while another built with it still lacks its
        // fields.
        if (object && object->GetScene()) object->StartLife();
    }
}

void SceneReader::ReadObject(pugi::xml_node element, SceneObject& parent, int depth) {
    if (m_Deferring && element.attribute(markup::kLater).as_bool()) return Wait(element, parent, depth);
    SceneObject& object =
        parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(element.attribute("name").value())));
    // The objects that wait just before it are to be made in front of it.
    for (auto waiting = m_Waiting.rbegin(); waiting != m_Waiting.rend() && waiting->m_Parent == &parent; ++waiting) {
        // Those further back were given theirs by an earlier sibling. The loop has to run before
        // ReadInto, which can add entries with other parents behind these and so hide them.
        if (waiting->m_Before) break;
        waiting->m_Before = &object;
    }
    ReadInto(element, object, depth);
}

void SceneReader::ReadInto(pugi::xml_node element, SceneObject& object, int depth) {
    // The parent's layer is the default, which a layer attribute then replaces.
    object.SetLayer(object.m_Parent->GetLayer());
    AtSource(element.attribute(markup::kSource).value(), [&] {
        if (depth > markup::kDeepest) throw ContentError("the objects are nested too deeply");
        for (const pugi::xml_attribute attribute : element.attributes()) ApplyAttribute(object, attribute);
        std::string_view ids = element.attribute(markup::kIds).value();
        for (std::string_view id; !(id = NextWord(ids)).empty();) AddId(id, &object);
    });

    std::size_t objects = 0;
    std::size_t components = 0;
    for (const pugi::xml_node child : element.children()) {
        ++(child.name() == std::string_view(markup::kObject) ? objects : components);
    }
    object.m_Children.reserve(objects);
    object.m_Components.reserve(components);
    for (const pugi::xml_node child : element.children()) {
        if (child.name() == std::string_view(markup::kObject)) {
            ReadObject(child, object, depth + 1);
        } else {
            AtSource(child.attribute(markup::kSource).value(), [&] { ReadComponent(child, object); });
        }
    }
}

/// Null stands for an object that waits; its own id is filled in when it is made.
void SceneReader::AddId(std::string_view id, SceneObject* object) {
    const auto [found, added] = m_Ids.try_emplace(id, object);
    if (added) return;
    // While the first reading defers, a reserved id counts as taken. Afterwards its own object
    // claims it, and only an id that already has an object clashes.
    if (m_Deferring || found->second.InstanceId() != 0) throw ContentError(fmt::format("the id {} is taken", id));
    found->second = object;
}

void SceneReader::Wait(pugi::xml_node element, SceneObject& parent, int depth) {
    m_Waiting.push_back({element.internal_object(), &parent, {}, depth});
    // Reserving the ids of the whole subtree shows a clash at once, and lets a reference to one of
    // them be refused as built later.
    ReserveIds(element, depth);
}

void SceneReader::ReserveIds(pugi::xml_node element, int depth) {
    AtSource(element.attribute(markup::kSource).value(), [&] {
        if (depth > markup::kDeepest) throw ContentError("the objects are nested too deeply");
        std::string_view ids = element.attribute(markup::kIds).value();
        for (std::string_view id; !(id = NextWord(ids)).empty();) AddId(id, nullptr);
    });
    for (const pugi::xml_node child : element.children(markup::kObject)) ReserveIds(child, depth + 1);
}

void SceneReader::ReadComponent(pugi::xml_node element, SceneObject& object) {
    const ComponentType* type = ComponentType::Find(element.name());
    if (!type || !type->m_Create) throw ContentError(fmt::format("unknown component {}", element.name()));

    Component* component = nullptr;
    // Only the attribute's presence counts. The first component whose class is or derives from the
    // named one is taken; if there is none, a new one is made.
    if (element.attribute(markup::kAmends)) {
        for (const auto& existing : object.Components()) {
            if (!component && existing->Type().IsA(*type)) component = existing.get();
        }
    }
    if (!component) component = object.Attach(type->m_Create());
    m_Pending.push_back({component, element.internal_object()});
}

}  // namespace ebrin
