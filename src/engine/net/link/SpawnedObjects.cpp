/*
 * Keeps identities in a vector sorted by network id, where each lookup, insertion and removal
 * starts from the binary search in Place. An entry may outlive its object, and All leaves such
 * entries out.
 */
#include "engine/net/link/SpawnedObjects.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ebrin {

SpawnedObjects::~SpawnedObjects() {
    for (const Ref<NetworkIdentity>& identity : All()) identity->Object().Destroy();
}

std::vector<SpawnedObjects::Entry>::const_iterator SpawnedObjects::Place(std::uint32_t netId) const {
    // Gives the first entry whose id is not below netId, so callers must check for the end and for
    // equality. With ids 3, 5 and 9, a search for 6 lands on 9.
    return std::ranges::lower_bound(m_ById, netId, {}, &Entry::first);
}

void SpawnedObjects::Add(NetworkIdentity& identity) {
    const auto place = Place(identity.NetId());
    if (place != m_ById.end() && place->first == identity.NetId()) {
        // Place gives a const iterator, so the write goes through its index.
        m_ById[place - m_ById.begin()].second = identity;
    } else {
        m_ById.emplace(place, identity.NetId(), identity);
    }
}

void SpawnedObjects::Remove(std::uint32_t netId) {
    const auto place = Place(netId);
    if (place != m_ById.end() && place->first == netId) m_ById.erase(place);
}

Ref<NetworkIdentity> SpawnedObjects::Find(std::uint32_t netId) const {
    const auto place = Place(netId);
    return place != m_ById.end() && place->first == netId ? place->second : nullptr;
}

Ref<NetworkIdentity> SpawnedObjects::FindAddressee(std::uint32_t netId, std::string_view what) const {
    const Ref<NetworkIdentity> identity = Find(netId);
    if (!identity) Log::Warning("Dropped {} for object {}, which is not spawned.", what, netId);
    return identity;
}

std::vector<Ref<NetworkIdentity>> SpawnedObjects::All() const {
    // A copy, so callers can spawn or remove objects while they walk it.
    std::vector<Ref<NetworkIdentity>> alive;
    for (const auto& [netId, identity] : m_ById) {
        if (identity) alive.push_back(identity);
    }
    return alive;
}

}  // namespace ebrin
