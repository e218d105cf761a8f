/*
 * Holds the one probe, which is dropped on a process reset.
 */
#include "foundation/scenes/LocalPlayerProbe.h"

#include "engine/core/ProcessState.h"

namespace ebrin {

std::unique_ptr<LocalPlayerProbe> LocalPlayerProbe::m_Current;
ON_PROCESS_RESET(LocalPlayerProbe::m_Current = nullptr);

}  // namespace ebrin
