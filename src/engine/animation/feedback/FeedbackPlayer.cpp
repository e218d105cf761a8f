/*
 * Plays the enabled steps on its object, each at its own offset and either at once or after its
 * delay, unless the player itself is inactive or disabled.
 */
#include "engine/animation/feedback/FeedbackPlayer.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(FeedbackStep);
REGISTER_COMPONENT(FeedbackPlayer);

void FeedbackPlayer::PlayAt(Vec3 position, float intensity) {
    if (!IsActiveAndEnabled()) return;
    for (const Ref<FeedbackStep>& step : Object().GetComponents<FeedbackStep>()) {
        if (!step || !step->IsEnabled()) continue;
        // Captures by value, since a delayed step runs after this call has returned.
        const auto play = [=] { step->Play(position + Vec3(step->m_Offset, 0), intensity); };
        if (step->m_Delay > 0) {
            step->CallAfter(step->m_Delay, play);
        } else {
            play();
        }
    }
}

}  // namespace ebrin
