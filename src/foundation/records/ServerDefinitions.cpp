/*
 * Defines the two server tables and has them emptied on a process reset, so entries from an
 * earlier run do not carry over.
 */
#include "foundation/records/ServerDefinitions.h"

#include "engine/core/ProcessState.h"

namespace ebrin {

std::map<std::uint16_t, ServerScriptableGossip> ServerScriptableGossip::m_CacheScriptableGossip;
std::map<std::int32_t, ServerScriptableShopService> ServerScriptableShopService::m_Cache;
ON_PROCESS_RESET(ServerScriptableGossip::m_CacheScriptableGossip.clear(), ServerScriptableShopService::m_Cache.clear());

}  // namespace ebrin
