/*
 * Registers the component and includes Monster, which its header only declares.
 */
#include "world/quests/scripts/CastRandomSpell.h"

#include "engine/scene/Register.h"
#include "world/creatures/Monster.h"

namespace ebrin {

REGISTER_COMPONENT(CastRandomSpell);

}  // namespace ebrin
