#include "engine/scene/format/SceneReader.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/scene/format/Bind.h"
#include "engine/scene/format/SceneMarkup.h"

namespace ebrin {
namespace {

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
        const std::optional<float> aboutZ = ParseNumber<float>(attribute.value());
        object.SetLocalRotation(aboutZ ? Vec3(0, 0, *aboutZ) : ReadAs(attribute, Vec3(0)));
    } else if (name == "scale") {
        const std::optional<float> uniform = ParseNumber<float>(attribute.value());
        object.SetLocalScale(uniform ? Vec3(*uniform, *uniform, 1) : ReadAs(attribute, Vec3(1)));
    } else if (name != "name" && !name.starts_with('_')) {
        throw ContentError(fmt::format("an object has no attribute {}", name));
    }
}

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
    SceneObject* FileHolder() const override { return m_Reader.m_Holder; }

    /// Looks in the scope where the reference is written, and then in each one around it.
    SceneObject* ObjectWithId(std::string_view id) const override {
        std::string key;
        for (std::string_view scope = m_Scope;; scope = scope.substr(0, scope.rfind('.', scope.size() - 2) + 1)) {
            key.assign(scope).append(id);
            const auto found = m_Reader.m_Ids.find(key);
            if (found != m_Reader.m_Ids.end()) return found->second;
            if (scope.size() < 2) return nullptr;
        }
    }

    const SceneReader& m_Reader;
    const Component& m_Component;
    std::string_view m_Scope;
};

SceneReader::SceneReader(std::string xml)
    : m_Xml(std::move(xml)),
      m_Document(std::make_unique<pugi::xml_document>()),
      m_OwnedHolder(new SceneObject("")),
      m_Holder(m_OwnedHolder.get()) {
    if (const pugi::xml_parse_result result = m_Document->load_buffer_inplace(m_Xml.data(), m_Xml.size()); !result) {
        throw ContentError(fmt::format("malformed XML: {}", result.description()));
    }
    for (const pugi::xml_node element : m_Document->document_element().children(markup::kObject)) {
        ReadObject(element, *m_Holder, 0);
    }
}

SceneReader::~SceneReader() = default;

void SceneReader::BindFieldsOf(const ComponentType& type, AssetSource& assets) {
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
    for (const PendingFields& pending : m_Pending) {
        const ComponentType& type = pending.m_Component->Type();
        type.m_VisitReferences(*pending.m_Component, [&](std::string_view field, AnyRef& reference, bool required) {
            if (!required || reference) return;
            const std::string_view source = pugi::xml_node(pending.m_Element).attribute(markup::kSource).value();
            throw ContentError(fmt::format("{}: {}.{} is not set", source, type.m_Name, field));
        });
    }
}

void SceneReader::ReadObject(pugi::xml_node element, SceneObject& parent, int depth) {
    SceneObject& object =
        parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(element.attribute("name").value())));
    object.SetLayer(parent.GetLayer());
    AtSource(element.attribute(markup::kSource).value(), [&] {
        if (depth > markup::kDeepest) throw ContentError("the objects are nested too deeply");
        for (const pugi::xml_attribute attribute : element.attributes()) ApplyAttribute(object, attribute);
        std::string_view ids = element.attribute(markup::kIds).value();
        for (std::string_view id; !(id = NextWord(ids)).empty();) {
            if (!m_Ids.emplace(id, &object).second) throw ContentError(fmt::format("the id {} is taken", id));
        }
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

void SceneReader::ReadComponent(pugi::xml_node element, SceneObject& object) {
    const ComponentType* type = ComponentType::Find(element.name());
    if (!type || !type->m_Create) throw ContentError(fmt::format("unknown component {}", element.name()));

    Component* component = nullptr;
    if (element.attribute(markup::kAmends)) {
        for (const auto& existing : object.Components()) {
            if (!component && existing->Type().IsA(*type)) component = existing.get();
        }
    }
    if (!component) component = object.Attach(type->m_Create());
    m_Pending.push_back({component, element.internal_object()});
}

}  // namespace ebrin
