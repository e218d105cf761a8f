/*
 * Binds an object's networked components to its network id and carries their state and remote
 * calls. Attach gives each component an index, which then serves as its bit in a state mask and as
 * its address in an invocation. Both ends must therefore have the same components in the same
 * order. WriteState and ReadState mirror each other and have to change together.
 */
#include "engine/net/NetworkIdentity.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/link/Messages.h"
#include "engine/net/link/NetworkServer.h"
#include "engine/net/sync/RemoteMethod.h"
#include "engine/net/wire/WireError.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkIdentity);

NetworkConnection* NetworkIdentity::ConnectionToClient() const {
    return m_Owner.Get();
}

NetworkServer* NetworkIdentity::Server() const {
    return m_Server.Get();
}

void NetworkIdentity::Attach(std::uint32_t netId) {
    m_NetId = netId;
    m_Behaviours = Object().GetComponents<NetworkBehaviour>();
    // A state mask has 64 bits, so a further component could not be named.
    if (m_Behaviours.size() > kMaxComponents) throw std::length_error(Describe() + " has too many networked parts");
    for (std::uint32_t i = 0; i < m_Behaviours.size(); ++i) {
        m_Behaviours[i]->m_Identity = this;
        m_Behaviours[i]->m_ComponentIndex = i;
    }
}

void NetworkIdentity::Notify(void (NetworkBehaviour::*step)()) {
    for (const Ref<NetworkBehaviour>& behaviour : m_Behaviours) {
        if (behaviour) Guarded(behaviour.Get(), [&] { (*behaviour.*step)(); });
    }
}

Bytes NetworkIdentity::WriteState(std::uint64_t components, bool initialState) const {
    NetworkWriter state;
    state.WritePacked(components);
    // Clearing the lowest set bit visits components in rising order: mask 5 writes component 0,
    // becomes 4, writes component 2 and ends at 0. Each bit must name a living component, as those
    // from MaskOf do.
    for (; components != 0; components &= components - 1) {
        // Written apart because its length goes first and is known only afterwards.
        NetworkWriter block;
        m_Behaviours[std::countr_zero(components)]->WriteSyncState(block, initialState);
        state.WriteFixed(static_cast<std::int32_t>(block.Written().size()));
        state.WriteRaw(block.Written());
    }
    return {state.Written().begin(), state.Written().end()};
}

void NetworkIdentity::ReadState(ByteView state, bool initialState) {
    NetworkReader reader(state);
    for (std::uint64_t components = reader.ReadPacked64(); components != 0; components &= components - 1) {
        const std::size_t index = std::countr_zero(components);
        // Takes the whole block before any check, so skipping a component that is gone leaves the
        // reader at the next block.
        NetworkReader block(reader.ReadRaw(reader.ReadFixed<std::uint32_t>()));
        if (index >= m_Behaviours.size()) throw WireError("the state is that of another template");
        NetworkBehaviour* behaviour = m_Behaviours[index].Get();
        if (!behaviour) continue;

        Guarded(behaviour, [&] {
            behaviour->ReadSyncState(block, initialState);
            // A component that reads too little costs only a warning, as the others have blocks of
            // their own.
            if (block.Remaining() == 0) return;
            Log::Warning("{} left {} bytes of its state unread.", behaviour->Describe(), block.Remaining());
        });
    }
}

const RemoteMethod* NetworkIdentity::FindMethod(const Invocation& invocation) const {
    const std::size_t index = invocation.m_ComponentIndex;
    const std::uint32_t hash = invocation.m_MethodHash.m_Value;
    const NetworkBehaviour* behaviour = index < m_Behaviours.size() ? m_Behaviours[index].Get() : nullptr;
    const RemoteMethod* method = behaviour ? behaviour->FindMethod(hash) : nullptr;

    // This test comes first because the later branches use the method. Commands then run only on a
    // server, and the other kinds only where the object is not a server's.
    if (!method) {
        Log::Error("Component {} of {} has no remote method {:#010x}.", index, Object().Name(), hash);
    } else if (method->Kind() == RemoteKind::Command && !IsServer()) {
        Log::Error("Command {} called on client.", method->Name());
    } else if (method->Kind() != RemoteKind::Command && IsServer()) {
        Log::Error("{}RPC {} called on server.", method->Kind() == RemoteKind::Targeted ? "Target" : "",
                   method->Name());
    } else {
        return method;
    }
    return nullptr;
}

}  // namespace ebrin
