#pragma once

#include <set>

#include "engine/core/Bytes.h"
#include "engine/scene/Component.h"

namespace ebrin {

class NetworkBehaviour;
class NetworkConnection;
class NetworkServer;
class RemoteMethod;
struct Invocation;

using ConnectionSet = std::set<Ref<NetworkConnection>, ByInstanceId>;

/// Makes its object one that a server can spawn, and gathers the object's networked components. An object that is
/// never spawned, such as a preview, has no id and is neither a client's nor a server's.
class NetworkIdentity : public Component {
public:
    COMPONENT(NetworkIdentity, Component, m_AssetId)

    std::uint32_t NetId() const { return m_NetId; }
    bool IsClient() const { return m_IsClient; }
    bool IsServer() const { return static_cast<bool>(m_Server); }
    /// Stays true while the object is being destroyed.
    bool IsLocalPlayer() const { return m_IsLocalPlayer; }

    /// On a server: the client that owns the object, if any, and those that are told about it.
    NetworkConnection* ConnectionToClient() const;
    const ConnectionSet& Observers() const { return m_Observers; }
    NetworkServer* Server() const;
    int Realm() const { return m_Realm; }

    /// The 16 bits by which spawn messages name the template. Registering it sets them, and copies inherit them.
    std::uint16_t m_AssetId = 0;

private:
    friend class NetworkClient;
    friend class NetworkServer;

    /// The components that bit i of a state's mask, or index i of an invocation, can name.
    static constexpr std::size_t kMaxComponents = 64;

    void Attach(std::uint32_t netId);
    void Notify(void (NetworkBehaviour::*step)());

    template <class Predicate>
    std::uint64_t MaskOf(Predicate includes) const {
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
            if (m_Behaviours[i] && includes(*m_Behaviours[i])) mask |= std::uint64_t{1} << i;
        }
        return mask;
    }

    Bytes WriteState(std::uint64_t components, bool initialState) const;
    void ReadState(ByteView state, bool initialState);

    /// Logs why when there is none that this end may run.
    const RemoteMethod* FindMethod(const Invocation& invocation) const;

    std::uint32_t m_NetId = 0;
    bool m_IsClient = false;
    bool m_IsLocalPlayer = false;
    std::vector<Ref<NetworkBehaviour>> m_Behaviours;

    Ref<NetworkServer> m_Server;
    Ref<NetworkConnection> m_Owner;
    ConnectionSet m_Observers;
    int m_Realm = 0;
};

}  // namespace ebrin
