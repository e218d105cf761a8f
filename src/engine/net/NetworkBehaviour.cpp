/*
 * Gives networked components their default state transfer, change tracking and remote method
 * lookup. State goes through a SyncLayout that is made on first use and then kept.
 */
#include "engine/net/NetworkBehaviour.h"

#include "engine/net/link/NetworkServer.h"
#include "engine/net/sync/RemoteMethod.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkBehaviour);

NetworkBehaviour::NetworkBehaviour() = default;
NetworkBehaviour::~NetworkBehaviour() = default;

void NetworkBehaviour::WriteSyncState(NetworkWriter& writer, bool initialState) {
    Layout().Write(writer, initialState);
}

void NetworkBehaviour::ReadSyncState(NetworkReader& reader, bool initialState) {
    Layout().Read(reader, initialState);
}

const RemoteMethod* NetworkBehaviour::FindMethod(std::uint32_t hash) const {
    const auto found = std::ranges::find(m_Methods, hash, &RemoteMethod::Hash);
    return found == m_Methods.end() ? nullptr : *found;
}

void NetworkBehaviour::RebuildObserversEvery(float seconds) {
    // A second call replaces the timer instead of adding another. The first rebuild comes after a
    // full interval.
    m_Rebuilding.Stop();
    m_Rebuilding = CallEvery(seconds, seconds, [this] {
        if (IsServer()) m_Identity->Server()->RebuildObservers(*m_Identity);
    });
}

// Built late because DeclareState is virtual: called from the base constructor, it would not reach
// the derived class. The layout is stored before DeclareState runs, so a nested call finds it.
SyncLayout& NetworkBehaviour::Layout() {
    if (!m_Layout) {
        m_Layout = std::make_unique<SyncLayout>(*this);
        DeclareState(*m_Layout);
    }
    return *m_Layout;
}

bool NetworkBehaviour::HasChanges() {
    return m_IsDirty || Layout().HasChanges();
}

void NetworkBehaviour::ForgetChanges() {
    m_IsDirty = false;
    m_LastSyncTime = Time::Now();
    Layout().ForgetChanges();
}

}  // namespace ebrin
