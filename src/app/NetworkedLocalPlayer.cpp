/*
 * Answers both questions from the network's current local player and keeps no state.
 */
#include "app/NetworkedLocalPlayer.h"

#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"

namespace ebrin {

bool NetworkedLocalPlayer::Exists() const {
    return static_cast<bool>(Network::LocalPlayer());
}

bool NetworkedLocalPlayer::Owns(const SceneObject& object) const {
    // Without the first test, an object with no identity could match a missing player.
    return Exists() && object.GetComponentInParents<NetworkIdentity>() == Network::LocalPlayer();
}

}  // namespace ebrin
