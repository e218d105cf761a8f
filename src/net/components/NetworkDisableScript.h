#pragma once

#include "net/components/NetworkBehaviourNonAlloc.h"

namespace ebrin {

/// Lets the server switch another component on and off.
class NetworkDisableScript : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(NetworkDisableScript, NetworkBehaviourNonAlloc, m_Script, m_Enable)

    Ref<Component> m_Script;
    bool m_Enable = false;

private:
    void DeclareState(SyncLayout& layout) override;
};

}  // namespace ebrin
