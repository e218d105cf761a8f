/*
 * Derives quest and experience figures from the player's lists, and stores the remaining time for
 * daily quests when it arrives.
 */
#include <algorithm>

#include "world/player/Player.h"

namespace ebrin {
namespace {

bool IsDaily(const Quest& quest) {
    return HasAny(quest.m_Flag, eQuestFlags::Daily);
}

}  // namespace

REMOTE_BODY(Player, TargetSendRemainingTimeForDailyQuests);

std::vector<Quest> Player::DailyQuests() const {
    std::vector<Quest> dailies;
    std::copy_if(QuestsInProgress().begin(), QuestsInProgress().end(), std::back_inserter(dailies), IsDaily);
    // Newest first; the stable sort keeps quests with equal dates in their list order.
    std::stable_sort(dailies.begin(), dailies.end(),
                     [](const Quest& a, const Quest& b) { return a.m_DateTaken > b.m_DateTaken; });
    return dailies;
}

int Player::GetQuestIndexById(int questId) const {
    return QuestsInProgress().FindIndex([=](const Quest& quest) { return quest.m_Id == questId; });
}

bool Player::CanCompleteQuestClientSide(int questId) const {
    const int index = GetQuestIndexById(questId);
    if (index < 0) return false;
    const Quest& quest = QuestsInProgress()[index];
    // Daily quests can be completed again, so an earlier completion rules out only the others. A
    // quest not in progress was already refused above.
    return (IsDaily(quest) || !HasCompletedQuest(questId)) && quest.IsFulfilledClientSide(*this);
}

void Player::OnTargetSendRemainingTimeForDailyQuests(std::int32_t seconds) {
    m_RemainingTimeDailyQuest = std::chrono::seconds(seconds);
    // The arrival time is kept beside the duration so that the time left can be worked out later:
    // 3600 seconds received ten minutes ago leave 3000.
    m_ElapsedTimeStart = WallClock::LocalNow();
}

Experience Player::TrackOf(eExperienceType type) const {
    const int index = Experiences().FindIndex([=](const Experience& track) { return track.m_Type == type; });
    return index < 0 ? Experience() : Experiences()[index];
}

// A fraction, not a number up to 100: 250 of 1000 gives 0.25. A maximum of 0 is caught first to
// avoid dividing by it.
float Player::ExperiencePercent() const {
    const Experience track = TrackOf(eExperienceType::Normal);
    if (track.m_ExperienceMax == 0) return 0;
    return static_cast<float>(track.m_Experience) / static_cast<float>(track.m_ExperienceMax);
}

}  // namespace ebrin
