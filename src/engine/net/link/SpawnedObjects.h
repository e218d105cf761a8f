#pragma once

#include <utility>
#include <vector>

#include "engine/net/NetworkIdentity.h"

namespace ebrin {

/// The objects that one end of the link knows, by network id. They are destroyed with the table.
class SpawnedObjects {
public:
    ~SpawnedObjects();

    void Add(NetworkIdentity& identity);
    void Remove(std::uint32_t netId);
    Ref<NetworkIdentity> Find(std::uint32_t netId) const;

    /// The same, with a warning that `what` is dropped when there is none.
    Ref<NetworkIdentity> FindAddressee(std::uint32_t netId, std::string_view what) const;

    /// Those that are alive, in the order of their ids.
    std::vector<Ref<NetworkIdentity>> All() const;

private:
    using Entry = std::pair<std::uint32_t, Ref<NetworkIdentity>>;

    std::vector<Entry>::const_iterator Place(std::uint32_t netId) const;

    /// Sorted by id. Every state message looks one up, and a search of one block of memory misses the cache less.
    std::vector<Entry> m_ById;
};

}  // namespace ebrin
