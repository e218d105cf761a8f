/*
 * Finds the monster on its own object at the start, and answers its event with a log line.
 */
#include "world/objects/MonsterTriggerEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "world/creatures/Monster.h"

namespace ebrin {

REGISTER_COMPONENT(MonsterTriggerEvent);

void MonsterTriggerEvent::OnStart() {
    m_Monster = Object().GetComponent<Monster>();
}

// Reads m_Monster unchecked, so OnStart must have found one first.
void MonsterTriggerEvent::EventFunction() {
    Log::Info("{} EventFunction triggered !", std::string(m_Monster->m_MonsterName.GetStringForLocal(Local::EN)));
}

}  // namespace ebrin
