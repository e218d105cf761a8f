/*
 * Ties an animator's enabled state to the visibility signal of the renderer on the same object,
 * which must therefore have one.
 */
#include "appearance/components/DisableAnimatorOutOfCamera.h"

#include "engine/animation/Animator.h"
#include "engine/render/world/Renderer.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(DisableAnimatorOutOfCamera);

void DisableAnimatorOutOfCamera::OnCreate() {
    if (!p_Animator) p_Animator = Object().GetComponent<Animator>();
    Object().GetComponent<Renderer>()->VisibilityChanged().Connect(this, [this](bool visible) {
        // The animator is optional, so it is tested at each signal.
        if (p_Animator) p_Animator->SetEnabled(visible);
    });
}

}  // namespace ebrin
