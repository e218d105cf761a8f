#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ebrin {

class AnyRef;
class BindContext;
class Component;
class Referent;
struct DataNode;

/// A member function that can be called by name, with one argument at most.
struct Handler {
    std::string_view m_Name;

    /// Null when it takes none.
    const std::type_info* m_Parameter = nullptr;

    /// An argument that it has no parameter for is ignored; one of the wrong type throws.
    void (*m_Call)(Referent& target, const std::any& argument) = nullptr;

    /// Reads a constant argument from content. Null when the parameter cannot be written there.
    std::any (*m_ReadArgument)(const DataNode& text, BindContext& context) = nullptr;
};

struct FieldInfo {
    std::string_view m_Name;
    bool m_IsList = false;
};

using ReferenceVisitor = std::function<void(std::string_view field, AnyRef& reference, bool required)>;

/// What the engine knows of a component class. REGISTER_COMPONENT makes it from the class's field and handler lists.
struct ComponentType {
    std::string_view m_Name;
    const ComponentType* m_Base = nullptr;

    /// Null for an abstract class.
    std::unique_ptr<Component> (*m_Create)() = nullptr;
    void (*m_Bind)(Component&, const DataNode&, BindContext&) = nullptr;
    void (*m_CopyFields)(const Component& from, Component& to) = nullptr;
    void (*m_VisitReferences)(Component&, const ReferenceVisitor&) = nullptr;

    std::vector<FieldInfo> m_Fields;

    /// Its own first, then those it inherits.
    std::vector<Handler> m_Handlers;

    // A component is only visited in the steps that its class overrides.
    bool m_HasUpdate = false;
    bool m_HasLateUpdate = false;
    bool m_HasFixedUpdate = false;
    bool m_HasGuiUpdate = false;

    /// Null for an unknown name.
    static const ComponentType* Find(std::string_view name);
    static void Register(const ComponentType& type);

    bool IsA(const ComponentType& other) const;
    const Handler* FindHandler(std::string_view name) const;

    /// The hook table: calls each handler of this class whose name starts with `prefix`.
    /// One that throws ends the dispatch and reaches the caller.
    void CallHooks(Component& target, std::string_view prefix, const std::any& argument = {}) const;
};

}  // namespace ebrin
