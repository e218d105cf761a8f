/*
 * Works out quest progress for display and for the client's own check of completion. The check
 * asks for each objective's progress in turn, so gathered items are judged by what the bag holds
 * now.
 */
#include "foundation/records/Quest.h"

#include "engine/core/Strings.h"
#include "world/player/Player.h"

namespace ebrin {

int Quest::GetObjectifProgress(const Player& player, int index) const {
    // An index outside the list makes at() throw.
    const QuestObjectiveProgress& objective = m_ObjectifsProgress.at(index);
    const bool followsBag = objective.m_Type == eQuestObjectiveType::GatherItems;
    // The bag is counted afresh, so this progress falls again when items leave it.
    return followsBag ? player.InventoryBagCountAmount(objective.m_Data0) : objective.m_ObjectiveProgress;
}

bool Quest::IsFulfilledClientSide(const Player& player) const {
    for (int index = 0; index < std::ssize(m_ObjectifsProgress); ++index) {
        const QuestObjectiveProgress& objective = m_ObjectifsProgress[index];
        // Entries of type None are skipped; a quest with no other objectives counts as fulfilled.
        if (objective.m_Type == eQuestObjectiveType::None) continue;
        if (GetObjectifProgress(player, index) < objective.m_ObjectiveMax) return false;
    }
    return true;
}

std::string Quest::ToolTip() const {
    return ReplaceAll(m_Resume.Localised(), "{NAME}", m_Title.Localised());
}

}  // namespace ebrin
