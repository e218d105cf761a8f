#include "engine/net/link/SpawnedObjects.h"

#include "engine/core/Log.h"

namespace ebrin {

SpawnedObjects::~SpawnedObjects() {
    for (const Ref<NetworkIdentity>& identity : All()) identity->Object().Destroy();
}

Ref<NetworkIdentity> SpawnedObjects::Find(std::uint32_t netId) const {
    const auto found = m_ById.find(netId);
    return found == m_ById.end() ? nullptr : found->second;
}

Ref<NetworkIdentity> SpawnedObjects::FindAddressee(std::uint32_t netId, std::string_view what) const {
    const Ref<NetworkIdentity> identity = Find(netId);
    if (!identity) Log::Warning("Dropped {} for object {}, which is not spawned.", what, netId);
    return identity;
}

std::vector<Ref<NetworkIdentity>> SpawnedObjects::All() const {
    std::vector<Ref<NetworkIdentity>> alive;
    for (const auto& [netId, identity] : m_ById) {
        if (identity) alive.push_back(identity);
    }
    return alive;
}

}  // namespace ebrin
