/*
 * Divides the player's quests in progress by their flags and reads how far single objectives have
 * come. The two lists hold copies, while Find points into the player's own list, so its result
 * must not be kept once that list may have changed.
 */
#include "hud/quests/QuestLists.h"

#include "world/player/Player.h"

namespace ebrin::QuestLists {

std::vector<Quest> Regular(const Player& player) {
    std::vector<Quest> quests;
    for (const Quest& quest : player.QuestsInProgress()) {
        // A quest with either flag is left out, even if it has only one of the two.
        if (!HasAny(quest.m_Flag, eQuestFlags::Daily | eQuestFlags::Achievement)) quests.push_back(quest);
    }
    return quests;
}

std::vector<Quest> Achievements(const Player& player) {
    std::vector<Quest> quests;
    for (const Quest& quest : player.QuestsInProgress()) {
        if (HasAny(quest.m_Flag, eQuestFlags::Achievement)) quests.push_back(quest);
    }
    return quests;
}

const Quest* Find(const Player& player, int questId) {
    const int index = player.GetQuestIndexById(questId);
    return index < 0 ? nullptr : &player.QuestsInProgress()[index];
}

bool IsObjectiveOpen(const Quest& quest, const Player& player, int index) {
    // At 9 of 10 an objective is open; at 10, or beyond it, it is done.
    return quest.GetObjectifProgress(player, index) < quest.m_ObjectifsProgress[index].m_ObjectiveMax;
}

std::string ProgressText(const Quest& quest, const Player& player, int index) {
    return std::to_string(quest.GetObjectifProgress(player, index)) + "/" +
           std::to_string(quest.m_ObjectifsProgress[index].m_ObjectiveMax);
}

}  // namespace ebrin::QuestLists
