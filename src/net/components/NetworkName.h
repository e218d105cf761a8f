#pragma once

#include "net/components/NetworkBehaviourNonAlloc.h"

namespace ebrin {

/// Gives the object the name that it has on the server.
class NetworkName : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(NetworkName, NetworkBehaviourNonAlloc)

    void WriteSyncState(NetworkWriter& writer, bool initialState) override;
    void ReadSyncState(NetworkReader& reader, bool initialState) override;

private:
    void DeclareState(SyncLayout& layout) override;
};

}  // namespace ebrin
