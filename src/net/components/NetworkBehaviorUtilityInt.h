#pragma once

#include "engine/net/NetworkBehaviour.h"

namespace ebrin {

/// One synchronised integer, for other components of the object to read.
class NetworkBehaviorUtilityInt : public NetworkBehaviour {
public:
    COMPONENT(NetworkBehaviorUtilityInt, NetworkBehaviour, m_IntValue)

    std::int32_t m_IntValue = 0;

private:
    void DeclareState(SyncLayout& layout) override;
};

}  // namespace ebrin
