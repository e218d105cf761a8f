#pragma once

#include <vector>

#include "foundation/records/Quest.h"

// The player's quests as the windows divide them, each in the order of the synchronised list.
namespace ebrin::QuestLists {

/// Neither daily quests nor achievements.
std::vector<Quest> Regular(const Player& player);
std::vector<Quest> Achievements(const Player& player);

/// Null for one that the player no longer has.
const Quest* Find(const Player& player, int questId);

bool IsObjectiveOpen(const Quest& quest, const Player& player, int index);
/// "3/10"
std::string ProgressText(const Quest& quest, const Player& player, int index);

}  // namespace ebrin::QuestLists
