/*
 * Builds, from what a component class declares about itself, the ComponentType by which scenes
 * create, bind and copy it and call its handlers. REGISTER_COMPONENT defines StaticType, which
 * calls DescribeComponent once and keeps the result, and registers it at start-up. The stored
 * functions take base references and cast them back to T unchecked, so they must be given an
 * object of the class they were made for.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/format/Bind.h"

/// Makes a component class known to scenes. Written once, at namespace scope in its source file, where the classes
/// that its listed fields refer to are complete.
#define REGISTER_COMPONENT(Class)                                                               \
    const ::ebrin::ComponentType& Class::StaticType() {                                         \
        static const ::ebrin::ComponentType type = ::ebrin::detail::DescribeComponent<Class>(); \
        return type;                                                                            \
    }                                                                                           \
    EBRIN_AT_START_UP(::ebrin::ComponentType::Register(Class::StaticType()))

namespace ebrin::detail {

// These four are only declared, for use inside decltype. They deduce a method's parameter without
// const or reference, so "const std::string&" gives std::string, and a method without one gives
// void. Two parameters match none of them and do not compile.
template <class Result, class Class>
void ParameterOf(Result (Class::*)());
template <class Result, class Class>
void ParameterOf(Result (Class::*)() const);
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

template <class T, auto Method>
Handler MakeHandler(std::string_view name) {
    using Parameter = decltype(ParameterOf(Method));
    Handler handler{name};
    if constexpr (std::is_void_v<Parameter>) {
        handler.m_Call = [](Referent& target, const std::any&) { (static_cast<T&>(target).*Method)(); };
    } else {
        handler.m_Parameter = &typeid(Parameter);
        // The any_cast wants exactly this type and throws on another. BoundCalls::ReadCall
        // compares m_Parameter with the event's type beforehand for that reason.
        handler.m_Call = [](Referent& target, const std::any& argument) {
            (static_cast<T&>(target).*Method)(std::any_cast<const Parameter&>(argument));
        };
        // Other parameter types get no reader, and ReadCall then refuses a constant in
        // parentheses.
        if constexpr (Constant<Parameter>) {
            handler.m_ReadArgument = [](const DataNode& text, BindContext& context) {
                Parameter argument{};
                Bind(argument, text, context);
                return std::any(std::move(argument));
            };
        }
    }
    return handler;
}

// Carries T and the list into ForEachOwnHandler, which then has to supply just a method and its
// name.
template <class T>
struct HandlerCollector {
    std::vector<Handler>& m_Handlers;

    template <auto Method>
    void Add(std::string_view name) {
        m_Handlers.push_back(MakeHandler<T, Method>(name));
    }
};

/// A step that a class has not overridden is still a member of Component, and one that cannot be named is overridden.
template <class Step>
concept InheritedStep = std::same_as<Step, void (Component::*)()>;

template <class T>
ComponentType DescribeComponent() {
    // A class that leaves the macro out inherits Self from its base, which differs from T and
    // stops the build here.
    static_assert(std::same_as<typename T::Self, T>, "the class must say COMPONENT");
    ComponentType type{T::kTypeName};
    ForEachField<T>([&]<class Field, class Owner>(std::string_view name, Field Owner::*) {
        type.m_Fields.push_back({name, GrowingList<Field> || FixedList<Field>});
    });

    // An abstract class, or one without a default constructor, gets none of these four functions
    // but can still serve as a base.
    if constexpr (std::is_default_constructible_v<T>) {
        // Not make_unique: a unique_ptr of each class is most of what its registration would cost to compile.
        type.m_Create = [] { return std::unique_ptr<Component>(new T()); };
        type.m_Bind = [](Component& component, const DataNode& node, BindContext& context) {
            BindFields(static_cast<T&>(component), node, context);
        };
        type.m_CopyFields = [](const Component& from, Component& to) {
            ForEachField<T>([&](std::string_view, auto member) {
                static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
            });
        };
        type.m_VisitReferences = [](Component& component, const ReferenceVisitor& visit) {
            ForEachField<T>([&](std::string_view name, auto member) {
                VisitReferences(static_cast<T&>(component).*member, FieldReferences{name, visit});
            });
        };
    }

    // Where HandlerOwner is a base instead, its handlers arrive through m_Base below and would be
    // listed twice if collected here too.
    if constexpr (std::same_as<typename T::HandlerOwner, T>) T::ForEachOwnHandler(HandlerCollector<T>{type.m_Handlers});
    if constexpr (!std::same_as<T, Component>) {
        // Asking the base for its type builds that first, whatever order the start-up code runs
        // in. Its list already holds what it inherited, so copying one level brings in the whole
        // chain, behind the class's own handlers.
        type.m_Base = &T::FieldBase::StaticType();
        for (const Handler& inherited : type.m_Base->m_Handlers) type.m_Handlers.push_back(inherited);
    }

    // A pointer to an inherited member has the type of the class that declares it. If T or a base
    // between it and Component overrides OnUpdate, the type is no longer void (Component::*)() and
    // the flag is set.
    type.m_HasUpdate = !requires {
        requires InheritedStep<decltype(&T::OnUpdate)>;
    };
    type.m_HasLateUpdate = !requires {
        requires InheritedStep<decltype(&T::OnLateUpdate)>;
    };
    type.m_HasFixedUpdate = !requires {
        requires InheritedStep<decltype(&T::OnFixedUpdate)>;
    };
    type.m_HasGuiUpdate = !requires {
        requires InheritedStep<decltype(&T::OnGuiUpdate)>;
    };
    return type;
}

}  // namespace ebrin::detail
