/*
 * Takes an aura's visual away, by its ending animation or directly.
 */
#include "world/spells/AuraVisual.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(AuraVisual);

void AuraVisual::Destroy() {
    // The exchange clears the flag even without an animator, in which case the object goes at
    // once.
    if (std::exchange(m_HasEndingAnimation, false) && m_Animator) {
        m_Animator->SetBool("IsEnding", true);
    } else {
        Object().Destroy();
    }
}

}  // namespace ebrin
