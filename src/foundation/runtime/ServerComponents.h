#pragma once

#include "engine/scene/Component.h"

// Scenes that a server shares may hold these. In a client they do nothing.

namespace ebrin {

class EventManager : public Component {
public:
    COMPONENT(EventManager, Component)
};

class GUIConsole : public Component {
public:
    COMPONENT(GUIConsole, Component)
};

namespace Utils {

extern Ref<EventManager> m_EventManager;

void InitEventManager();

}  // namespace Utils

}  // namespace ebrin
