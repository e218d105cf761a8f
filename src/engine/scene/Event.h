#pragma once

#include <any>
#include <typeinfo>
#include <vector>

#include "engine/core/Signal.h"

namespace ebrin {

class BindContext;
struct DataNode;
struct Handler;

/// The calls that a scene has wired to an event, between semicolons:
///
///     click="Toast.Hide"                        the nearest Toast up the hierarchy, or else the first in the file
///     click="#shop:UIShop.ShowPage(2)"          that of a given object, with a constant argument
///     click="#panel:SceneObject.SetActive(false); Toast.Hide"
///
/// A handler that has a parameter and no constant is given the event's argument.
class BoundCalls {
public:
    void Bind(const DataNode& node, BindContext& context, const std::type_info& eventArgument);
    void Run(const std::any& eventArgument) const;
    bool IsEmpty() const { return m_Calls.empty(); }

    template <class Visit>
    void ForEachReference(Visit&& visit) {
        for (Call& call : m_Calls) visit(call.m_Target, false);
    }

private:
    struct Call {
        AnyRef m_Target;
        const Handler* m_Handler = nullptr;
        std::any m_Constant;
    };

    static Call ReadCall(std::string_view text, BindContext& context, const std::type_info& eventArgument);

    std::vector<Call> m_Calls;
};

/// A signal, of one argument at most, that can be a scene field. The scene's calls run first and always stay;
/// a copy of the object gets them and none of the listeners.
template <class... Argument>
class Event : public Signal<Argument...> {
public:
    Event& operator=(const Event& other) {
        m_Bound = other.m_Bound;
        return *this;
    }

    /// Replaces every listener.
    template <class Owner, class Listener>
    void SetListener(Owner* owner, Listener listener) {
        this->DisconnectAll();
        this->Connect(owner, std::move(listener));
    }

    bool HasListeners() const { return !m_Bound.IsEmpty() || Signal<Argument...>::HasListeners(); }

    void Emit(const Argument&... argument) const {
        m_Bound.Run(std::any(argument...));
        Signal<Argument...>::Emit(argument...);
    }

    void Bind(const DataNode& node, BindContext& context) {
        const std::type_info* argument = &typeid(void);
        ((argument = &typeid(Argument)), ...);
        m_Bound.Bind(node, context, *argument);
    }

    template <class Visit>
    void ForEachReference(Visit&& visit) {
        m_Bound.ForEachReference(visit);
    }

private:
    BoundCalls m_Bound;
};

}  // namespace ebrin
