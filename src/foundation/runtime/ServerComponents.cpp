/*
 * Registers two empty components and keeps a reference to the scene's event manager.
 */
#include "foundation/runtime/ServerComponents.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(EventManager);
REGISTER_COMPONENT(GUIConsole);

Ref<EventManager> Utils::m_EventManager;
ON_PROCESS_RESET(Utils::m_EventManager = {});

void Utils::InitEventManager() {
    // Looks once: an event manager that appears later needs another call.
    m_EventManager = FindFirst<EventManager>();
}

}  // namespace ebrin
