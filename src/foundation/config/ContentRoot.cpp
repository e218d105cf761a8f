/*
 * Holds the content root and puts the build's value back on a process reset.
 */
#include "foundation/config/ContentRoot.h"

#include "engine/core/ProcessState.h"

namespace ebrin::Utils {

std::string m_CDNPath = EBRIN_CONTENT_ROOT;
ON_PROCESS_RESET(m_CDNPath = EBRIN_CONTENT_ROOT);

}  // namespace ebrin::Utils
