/*
 * Searches a quest's objectives in list order: the id lookup gives the position of the first
 * match, and the type test is false for an empty list.
 */
#include "foundation/records/Quest.h"

#include "foundation/collections/Lists.h"

namespace ebrin {

int Quest::GetObjectifIndexByID(int objectiveId) const {
    return Extensions::FindIndex(m_ObjectifsProgress,
                                 [&](const auto& objective) { return objective.m_ObjectiveId == objectiveId; });
}

bool Quest::HasObjectiveOfType(eQuestObjectiveType type) const {
    return std::ranges::count(m_ObjectifsProgress, type, &QuestObjectiveProgress::m_Type) > 0;
}

}  // namespace ebrin
