#pragma once

#include "engine/net/NetworkBehaviour.h"

namespace ebrin {

/// The base of the game's networked components.
class NetworkBehaviourNonAlloc : public NetworkBehaviour {
public:
    COMPONENT(NetworkBehaviourNonAlloc, NetworkBehaviour)

    /// The object's, which for a player is the character's.
    const std::string& Name() const { return Object().Name(); }
    void SetName(std::string name) { Object().SetName(std::move(name)); }

protected:
    NetworkBehaviourNonAlloc() = default;
};

}  // namespace ebrin
