#pragma once

#include "engine/core/Fields.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"

namespace ebrin {

/// A networked object as a synchronised value or an argument. It holds only the id and looks it up at each use, so it
/// starts to lead somewhere when that object is spawned.
struct NetRef {
    NetRef() = default;
    NetRef(std::nullptr_t) {}
    NetRef(const SceneObject* object);
    NetRef(const Component* component) : NetRef(component ? &component->Object() : nullptr) {}
    template <class T>
    NetRef(const Ref<T>& target) : NetRef(target.Get()) {}

    /// That component of the object, or none.
    template <class T = NetworkIdentity>
    Ref<T> Get() const {
        const Ref<NetworkIdentity> identity = Network::FindSpawned(m_NetId);
        return identity ? identity->Object().GetComponent<T>() : nullptr;
    }

    std::uint32_t m_NetId = 0;
    FIELDS(NetRef, m_NetId)
};

}  // namespace ebrin
