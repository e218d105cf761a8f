#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

/// Declares a component class and the fields that a scene sets and a copy inherits. Written in the public part of the
/// class, whatever the access of the fields; the source file says REGISTER_COMPONENT (engine/scene/Register.h).
///
///     class Toast : public Component {
///     public:
///         COMPONENT(Toast, Component, m_Panel, m_MessageText)
///         HANDLERS(Hide)
#define COMPONENT(Class, Base, ...)                       \
    DERIVED_FIELDS(Class, Base, __VA_ARGS__)              \
    static const ::ebrin::ComponentType& StaticType();    \
    const ::ebrin::ComponentType& Type() const override { \
        return StaticType();                              \
    }

/// Lists the member functions that can be called by name: from a scene's events, by an animation, as a named message
/// or as a hook. Each takes one argument at most.
#define HANDLERS(...)                                    \
    using HandlerOwner = Self;                           \
    template <class Visitor>                             \
    static void ForEachOwnHandler(Visitor&& visit) {     \
        EBRIN_FOR_EACH(EBRIN_VISIT_HANDLER, __VA_ARGS__) \
    }

#define EBRIN_VISIT_HANDLER(member) visit.template Add<&Self::member>(#member);

namespace ebrin {

struct ComponentType;

/// A behaviour attached to a scene object, which owns it.
class Component : public Referent {
public:
    FIELDS(Component, m_Enabled)
    HANDLERS(SetEnabled)
    static const ComponentType& StaticType();
    virtual const ComponentType& Type() const { return StaticType(); }

    SceneObject& Object() const { return *m_Object; }
    std::string Describe() const override;

    /// The component's own switch, apart from its object's.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Running; }

    /// At the end of the frame. The object and its other components live on.
    void Destroy();
    void DestroyNow();

    /// Runs it at once up to its first wait. It ends when this component is destroyed or its object is deactivated;
    /// on an inactive object it is logged and never runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Timed calls never run inline, go on while the object is inactive, and end with the component.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    RoutineHandle CallEvery(float firstAfter, float period, std::function<void()> call);
    void CancelCalls();

    /// Every reference that the listed field holds, in order.
    std::vector<AnyRef> ReferencesIn(std::string_view field);

    // The engine's calls, in the order of a life. What one throws is logged, and the frame goes on.

    /// Once, when the object is first active. The fields of everything loaded with it are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the steps below, and never inside the call that created the component.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Once a frame, after drawing, while the frame's input can still be read.
    virtual void OnGuiUpdate() {}
    /// The object has a new parent, or a child of it came, went or changed its place.
    virtual void OnHierarchyChanged() {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Handles to everything that is destroyed with it still hold.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    /// Makes the calls that bring it in line with its own switch and its object's.
    void RefreshActivity();
    void NotifyDestroyed();
    void Retire();
    RoutineHandle Host(const std::shared_ptr<Task>& task);

    SceneObject* m_Object = nullptr;
    std::vector<std::shared_ptr<Task>> m_Tasks;
    bool m_Enabled = true;
    bool m_Running = false;
    bool m_Created = false;
    bool m_Started = false;
    bool m_Destroyed = false;
};

/// Copies a template or a scene object with everything under it, and gives the copy of the same component or object.
/// Listed fields are copied, with references among the copied objects following along. The copy keeps the original's
/// local placement, and has had its OnCreate when this returns, if it is active.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = {}) {
    return static_cast<T*>(SceneObject::Copy(*original, parent, nullptr));
}

/// The same at a place in the world, where it already stands during OnCreate.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Pose& pose, const Ref<SceneObject>& parent = {}) {
    return static_cast<T*>(SceneObject::Copy(*original, parent, &pose));
}

/// Destroys the object or the component at the end of the frame. Nothing happens for an empty or a dead handle.
template <class T>
void Destroy(const Ref<T>& target) {
    if (target) target->Destroy();
}

}  // namespace ebrin
