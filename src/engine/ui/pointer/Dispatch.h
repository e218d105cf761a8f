#pragma once

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

/// Finding and calling pointer handlers.
namespace ebrin::Dispatch {

template <class Handler>
Handler* AsReady(Component* component) {
    auto* handler = dynamic_cast<Handler*>(component);
    return handler && component->IsActiveAndEnabled() && handler->Wants(Handler::kAction) ? handler : nullptr;
}

/// The first of an object's handlers that is ready, or null.
template <class Handler>
Handler* HandlerOn(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (Handler* handler = AsReady<Handler>(component.get())) return handler;
    }
    return nullptr;
}

/// The nearest object that has one, from `object` upwards.
template <class Handler>
Ref<SceneObject> Receiver(Ref<SceneObject> object) {
    while (object && !HandlerOn<Handler>(*object)) object = object->Parent();
    return object;
}

/// To every such handler of the object, if there is one.
template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (Handler* handler = AsReady<Handler>(component.Get()))
            Guarded(component.Get(), [&] { (handler->*call)(event); });
    }
}

/// To the nearest object that handles it: `Dispatch::SendUp(parent, &ClickHandler::OnPointerClick, event)`.
template <class Handler>
void SendUp(const Ref<SceneObject>& from, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    Send(Receiver<Handler>(from), call, event);
}

}  // namespace ebrin::Dispatch
