/*
 * Reduces an object to its network id; null, an object without an identity and one not yet
 * numbered all give 0, the last two with a warning.
 */
#include "engine/net/NetRef.h"

#include "engine/core/Log.h"

namespace ebrin {

NetRef::NetRef(const SceneObject* object) {
    if (!object) return;
    const Ref<NetworkIdentity> identity = object->GetComponent<NetworkIdentity>();
    if (!identity) {
        Log::Warning("{} has no network identity.", object->Name());
        return;
    }
    m_NetId = identity->NetId();
    if (m_NetId == 0) Log::Warning("{} has no network id: it may not be spawned yet.", object->Name());
}

}  // namespace ebrin
