/*
 * Registers the quest area and escort components, which hold data only.
 */
#include "world/quests/QuestEscort.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(QuestAreaObjective);
REGISTER_COMPONENT(QuestEscort);

}  // namespace ebrin
