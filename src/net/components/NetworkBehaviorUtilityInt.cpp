/*
 * Registers the component and enters its one integer in the layout of synchronised state.
 */
#include "net/components/NetworkBehaviorUtilityInt.h"

#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkBehaviorUtilityInt);

void NetworkBehaviorUtilityInt::DeclareState(SyncLayout& layout) {
    layout.Values(m_IntValue);
}

}  // namespace ebrin
