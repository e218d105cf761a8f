#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Monster;

/// An event that is built around the monster beside it.
class MonsterTriggerEvent : public Component {
public:
    COMPONENT(MonsterTriggerEvent, Component)
    HANDLERS(EventFunction)

    Ref<Monster> m_Monster;

    virtual void EventFunction();
    void OnStart() override;
};

}  // namespace ebrin
