/*
 * Each client frame takes over the server's index, and a change of it starts a two-second swap
 * that plays the animator and recolours the sprite. OnUpdate finds the change, and AdvanceSwap
 * counts down, ends the swap and refills the timer for the next.
 */
#include "world/objects/CrystalTriggeredEvent.h"

#include "engine/animation/Animator.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"
#include "net/components/NetworkBehaviorUtilityInt.h"

namespace ebrin {

REGISTER_COMPONENT(CrystalTriggeredEvent);

void CrystalTriggeredEvent::OnUpdate() {
    if (Utils::IsServer() || !m_NetworkBehaviorUtility->IsClient()) return;

    const std::int32_t index = m_NetworkBehaviorUtility->m_IntValue;
    const bool changed = std::exchange(m_CrystalSpellActiveIndex, index) != index;
    // The first pass shows the colour at once, so a crystal that has just appeared does not play a
    // swap.
    if (!std::exchange(m_ColorHasBeenInit, true)) return ShowColor();
    if (changed) {
        m_Animator->SetTrigger("TriggerCrytalInAnimation");
        SetSwapping(true);
    }
    if (m_ShouldSwapColor) AdvanceSwap();
}

void CrystalTriggeredEvent::SetSwapping(bool swapping) {
    m_ShouldSwapColor = swapping;
    m_Animator->SetBool("IsSwaping", swapping);
}

void CrystalTriggeredEvent::AdvanceSwap() {
    if (m_TimeToSwapColor <= 0) {
        SetSwapping(false);
        m_TimeToSwapColor = kSwapSeconds;
        return;
    }
    // From one second left on, the new colour is written every frame.
    if (m_TimeToSwapColor <= kSwapSeconds / 2) ShowColor();
    m_TimeToSwapColor -= Time::Delta();
}

void CrystalTriggeredEvent::ShowColor() const {
    // The initial -1 and an index past the list leave the sprite as it is.
    if (m_CrystalSpellActiveIndex < 0 || m_CrystalSpellActiveIndex >= std::ssize(m_Spells)) return;
    m_CrystalSprite->SetColor(m_Spells[m_CrystalSpellActiveIndex].m_Color);
}

}  // namespace ebrin
