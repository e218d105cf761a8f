#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Animator;

/// Pauses an animator while no camera sees the renderer on this object.
class DisableAnimatorOutOfCamera : public Component {
public:
    COMPONENT(DisableAnimatorOutOfCamera, Component, p_Animator)

    /// By default the one on this object.
    OptionalRef<Animator> p_Animator;

    void OnCreate() override;
};

}  // namespace ebrin
