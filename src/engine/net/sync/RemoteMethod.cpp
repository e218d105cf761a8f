/*
 * Carries a call on a networked component across the link as a method hash with coded arguments.
 * Send packs the call and picks the direction: commands go from client to server, the other kinds
 * from server to clients. Run hands the arguments to the listeners, which are kept per hash for
 * the whole process and not per object.
 */
#include "engine/net/sync/RemoteMethod.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/link/Messages.h"
#include "engine/net/link/NetworkClient.h"
#include "engine/net/link/NetworkServer.h"

namespace ebrin {

RemoteMethod::RemoteMethod(NetworkBehaviour& component, RemoteKind kind, std::string_view className,
                           std::string_view name)
    : m_Component(component), m_Name(name), m_Hash(MethodHash(className, name)), m_Kind(kind) {
    // Looked up before this row enters the list, or it would find itself. A clash is logged and
    // the row is still added.
    if (const RemoteMethod* other = component.FindMethod(m_Hash)) {
        Log::Error("Functions {} and {} of {} have the same hash.", other->m_Name, name, className);
    }
    component.m_Methods.push_back(this);
}

RemoteMethod::Listeners& RemoteMethod::ListenersOf(std::uint32_t hash) {
    // Made on first use, since bodies subscribe from static initialisers, whose order across
    // source files is not fixed. A map keeps its references valid when other hashes are added.
    static std::map<std::uint32_t, Listeners> listeners;
    return listeners[hash];
}

void RemoteMethod::Run(ByteView arguments) const {
    ListenersOf(m_Hash).Emit(&m_Component, arguments);
}

void RemoteMethod::Send(NetworkConnection* recipient, ByteView arguments) const {
    const Invocation invocation{m_Component.NetId(), m_Component.m_ComponentIndex, {m_Hash}, arguments};
    if (m_Kind == RemoteKind::Command) {
        SendCommand({invocation});
    } else {
        SendCall({invocation}, recipient);
    }
}

void RemoteMethod::SendCommand(const CommandInvocation& command) const {
    NetworkClient* client = NetworkClient::Active();
    // Comes first: on a server the command runs at once and needs no client.
    if (m_Component.IsServer()) {
        Run(command.m_Arguments);
    } else if (!client) {
        Log::Error("Command Function {} called on server without an active client.", m_Name);
    } else if (!m_Component.IsLocalPlayer()) {
        Log::Warning("Trying to send command for object without authority.");
    } else if (!client->Connection().m_IsReady) {
        Log::Error("Send command attempted with no client running [client={}].", client->Connection().Describe());
    } else {
        client->Connection().Send(command);
    }
}

void RemoteMethod::SendCall(const CallInvocation& call, NetworkConnection* recipient) const {
    if (!m_Component.IsServer()) {
        if (Network::IsServerActive())
            return Log::Warning("{} called on {}, which is not spawned.", m_Name, m_Component.Describe());
        return Log::Error("{} called without an active server.", m_Name);
    }

    // A call often announces a change of state, which must not arrive after it.
    NetworkIdentity& identity = *m_Component.Identity();
    identity.Server()->SendChanges(identity);

    // A broadcast ignores the recipient. For a targeted call null means the owner's connection,
    // and without one the call is dropped silently.
    if (m_Kind == RemoteKind::Broadcast) {
        for (const Ref<NetworkConnection>& observer : identity.Observers()) observer->Send(call);
    } else if (NetworkConnection* target = recipient ? recipient : identity.ConnectionToClient()) {
        target->Send(call);
    }
}

}  // namespace ebrin
