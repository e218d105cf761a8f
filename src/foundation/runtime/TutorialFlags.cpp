/*
 * Defines the shared tutorial flags and restores their defaults on process reset.
 */
#include "foundation/runtime/TutorialFlags.h"

#include "engine/core/ProcessState.h"

namespace ebrin {

TutorialFlags TutorialFlags::m_Current;
ON_PROCESS_RESET(TutorialFlags::m_Current = {});

}  // namespace ebrin
