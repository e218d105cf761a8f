#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "foundation/records/Combat.h"

namespace ebrin {

class FeedbackPlayer;

/// The scene's effects by kind. The manager that started last is the one that plays.
class FeedbackManager : public Component {
public:
    COMPONENT(FeedbackManager, Component, m_HitPlayerFeedback, m_HitMobFeedback, m_AttackFeedback, m_FlashHealFeedback,
              m_StrongBowFeedback, m_FireballFeedback, m_CleaverFeedback, m_RainOfArrowsFeedback, m_FireNovaFeedback,
              m_CyclonicBurstFeedback, m_ArrowBlastFeedback, m_StarFireFeedback, m_HeavySunFeedback, m_LowLifeFeedback,
              m_DeathFeedback)

    static std::map<eFeedbackType, Ref<FeedbackPlayer>> m_FeedbacksCache;

    /// Nothing happens for a kind without an effect.
    static void LaunchFeedback(eFeedbackType kind);
    /// Shakes are steps of the effects themselves: see FeedbackShake.
    static void ShakeCamera(float /*intensity*/, float /*frequency*/, int /*factor*/) {}

    void OnStart() override;

private:
    using Effect = OptionalRef<FeedbackPlayer>;

    Effect m_HitPlayerFeedback, m_HitMobFeedback, m_AttackFeedback, m_FlashHealFeedback, m_StrongBowFeedback,
        m_FireballFeedback, m_CleaverFeedback, m_RainOfArrowsFeedback, m_FireNovaFeedback, m_CyclonicBurstFeedback,
        m_ArrowBlastFeedback, m_StarFireFeedback, m_HeavySunFeedback, m_LowLifeFeedback, m_DeathFeedback;
};

}  // namespace ebrin
