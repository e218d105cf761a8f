#include "appearance/feedback/FeedbackManager.h"

#include <map>

#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

std::map<eFeedbackType, Ref<FeedbackPlayer>> feedbacksCache;
ON_PROCESS_RESET(feedbacksCache.clear());

}  // namespace

REGISTER_COMPONENT(FeedbackManager);

void FeedbackManager::OnStart() {
    using enum eFeedbackType;
    feedbacksCache = {
        {HitPlayer, m_HitPlayerFeedback},   {HitMob, m_HitMobFeedback},
        {Attack, m_AttackFeedback},         {FlashHeal, m_FlashHealFeedback},
        {StrongBow, m_StrongBowFeedback},   {Fireball, m_FireballFeedback},
        {Cleaver, m_CleaverFeedback},       {RainOfArrows, m_RainOfArrowsFeedback},
        {FireNova, m_FireNovaFeedback},     {CyclonicBurst, m_CyclonicBurstFeedback},
        {ArrowBlast, m_ArrowBlastFeedback}, {StarFire, m_StarFireFeedback},
        {HeavySun, m_HeavySunFeedback},     {LowLife, m_LowLifeFeedback},
        {Death, m_DeathFeedback},
    };
}

void FeedbackManager::LaunchFeedback(eFeedbackType kind) {
    const auto found = feedbacksCache.find(kind);
    if (found != feedbacksCache.end() && found->second) found->second->Play();
}

}  // namespace ebrin
