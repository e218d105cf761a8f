#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace ebrin {

/// Lets a scene make calls when an object is switched on or off.
class EnableTrigger : public Component {
public:
    COMPONENT(EnableTrigger, Component, m_OnEnable, m_OnDisable)

    Event<> m_OnEnable;
    Event<> m_OnDisable;

    void OnEnable() override { m_OnEnable.Emit(); }
    void OnDisable() override { m_OnDisable.Emit(); }
};

}  // namespace ebrin
