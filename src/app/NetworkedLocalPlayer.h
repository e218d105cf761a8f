#pragma once

#include "foundation/scenes/LocalPlayerProbe.h"

namespace ebrin {

/// The local player as the map link knows it: every entity is a networked object.
class NetworkedLocalPlayer : public LocalPlayerProbe {
public:
    bool Exists() const override;
    bool Owns(const SceneObject& object) const override;
};

}  // namespace ebrin
