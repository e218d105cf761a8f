/*
 * Registers objects by name as they are created, so that one per name survives scene loads.
 */
#include "foundation/scenes/DontDestroyOnLoad.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(DontDestroyOnLoad);

std::map<std::string, Ref<DontDestroyOnLoad>> DontDestroyOnLoad::singletons;
ON_PROCESS_RESET(DontDestroyOnLoad::singletons.clear());

void DontDestroyOnLoad::OnCreate() {
    Object().KeepAcrossLoads();
    // emplace leaves an existing entry alone and reports false, so the newcomer is destroyed.
    if (!singletons.emplace(Object().Name(), this).second) Object().Destroy();
}

}  // namespace ebrin
