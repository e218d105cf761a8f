#pragma once

#include <map>

#include "engine/net/NetworkIdentity.h"

namespace ebrin {

/// The objects that one end of the link knows, by network id. They are destroyed with the table.
class SpawnedObjects {
public:
    ~SpawnedObjects();

    void Add(NetworkIdentity& identity) { m_ById[identity.NetId()] = identity; }
    void Remove(std::uint32_t netId) { m_ById.erase(netId); }
    Ref<NetworkIdentity> Find(std::uint32_t netId) const;

    /// The same, with a warning that `what` is dropped when there is none.
    Ref<NetworkIdentity> FindAddressee(std::uint32_t netId, std::string_view what) const;

    /// Those that are alive, in the order of their ids.
    std::vector<Ref<NetworkIdentity>> All() const;

private:
    std::map<std::uint32_t, Ref<NetworkIdentity>> m_ById;
};

}  // namespace ebrin
