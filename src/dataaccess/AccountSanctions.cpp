/*
 * Defines the two static maps of AccountSanctions and has both emptied together on a process
 * reset.
 */
#include "dataaccess/AccountSanctions.h"

#include "engine/core/ProcessState.h"

namespace ebrin {

std::map<std::int32_t, AccountSanctions> AccountSanctions::m_Cache;
std::map<std::string, std::int32_t> AccountSanctions::m_PlayerNameToAccIdLoaded;
ON_PROCESS_RESET(AccountSanctions::m_Cache.clear(); AccountSanctions::m_PlayerNameToAccIdLoaded.clear());

}  // namespace ebrin
