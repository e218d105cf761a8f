#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Sets the Rigidbody beside it off.
class DefaultVelocity : public Component {
public:
    COMPONENT(DefaultVelocity, Component, velocity)

    Vec3 velocity{};

    void OnStart() override;
};

}  // namespace ebrin
