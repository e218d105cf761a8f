/*
 * Keeps a static table from kind to effect, so that LaunchFeedback can be called without a manager
 * at hand.
 */
#include "appearance/feedback/FeedbackManager.h"

#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Register.h"

namespace ebrin {
REGISTER_COMPONENT(FeedbackManager);

std::map<eFeedbackType, Ref<FeedbackPlayer>> FeedbackManager::m_FeedbacksCache;
ON_PROCESS_RESET(FeedbackManager::m_FeedbacksCache.clear());

void FeedbackManager::OnStart() {
    using enum eFeedbackType;
    // Replaces the whole table, so nothing of an earlier manager remains. Effects that aren't set
    // are entered as empty references.
    m_FeedbacksCache = {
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

// Looks up with find, which adds no entry for an unknown kind, and then tests for an empty effect.
// Before a manager has started, the table is empty and nothing plays.
void FeedbackManager::LaunchFeedback(eFeedbackType kind) {
    const auto found = m_FeedbacksCache.find(kind);
    if (found != m_FeedbacksCache.end() && found->second) found->second->Play();
}

}  // namespace ebrin
