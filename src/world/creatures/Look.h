#pragma once

#include "engine/animation/Animator.h"

namespace ebrin {

/// Tells a creature's animator which way it faces.
inline void SetLook(Animator& animator, Vec2 facing) {
    animator.SetFloat("LookX", facing.x);
    animator.SetFloat("LookY", facing.y);
}

}  // namespace ebrin
