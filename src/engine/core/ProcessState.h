#pragma once

#include "engine/core/Macros.h"

/// Says how to put process-wide state back as it was at start-up. Written beside that state, at namespace scope:
///
///     ON_PROCESS_RESET(Player::m_OnlinePlayers.clear());
#define ON_PROCESS_RESET(...) EBRIN_AT_START_UP(::ebrin::detail::AddProcessReset([] { __VA_ARGS__; }))

namespace ebrin {

/// Runs every ON_PROCESS_RESET: between tests, and at exit while the libraries behind the catalogues are still up.
void ResetProcessState();

namespace detail {

void AddProcessReset(void (*reset)());

}  // namespace detail
}  // namespace ebrin
