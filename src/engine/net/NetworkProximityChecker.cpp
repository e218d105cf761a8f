/*
 * Limits who sees an object by how far their players stand from it. One override judges a single
 * connection by distance, the other gathers a whole set from a circle search, and forceHidden
 * overrules both.
 */
#include "engine/net/NetworkProximityChecker.h"

#include "engine/net/link/NetworkConnection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkProximityChecker);

bool NetworkProximityChecker::OnCheckObserver(const NetworkConnection& connection) {
    // The player check also guards the next line, which reads that player's position.
    if (forceHidden || !connection.m_Player) return false;
    return glm::distance(Object().Position(), connection.m_Player->Object().Position()) < visRange;
}

bool NetworkProximityChecker::OnRebuildObservers(ConnectionSet& observers) {
    const auto addOwnerOf = [&](const Ref<NetworkIdentity>& identity) {
        if (identity && identity->ConnectionToClient()) observers.insert(identity->ConnectionToClient());
    };

    if (forceHidden) {
        addOwnerOf(Identity());
        return true;
    }
    // Physics3D returns true with nobody added, which the server's rebuild takes as no observers
    // but the owner.
    if (checkMethod != CheckMethod::Physics2D) return checkMethod == CheckMethod::Physics3D;
    for (const Ref<Collider2D>& collider : Physics2D::OverlapCircle(Object().Position2D(), visRange, castLayers)) {
        addOwnerOf(collider->Object().GetComponentInParents<NetworkIdentity>());
    }
    return true;
}

}  // namespace ebrin
