/*
 * Registers each marker component of the header with the scene system, the base OnDamageTaken as
 * well as the two that derive from it; a component added there needs its own line here.
 */
#include "world/scene/ServerMarkers.h"

#include "engine/scene/Register.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(EnvironmentArea);
REGISTER_COMPONENT(AggroArea);
REGISTER_COMPONENT(MonsterLevelEditor);
REGISTER_COMPONENT(OnDamageTaken);
REGISTER_COMPONENT(DamageballOnDamageTaken);
REGISTER_COMPONENT(KidnapperMonster);
REGISTER_COMPONENT(TeleportTower);
REGISTER_COMPONENT(DamageOnHit);
REGISTER_COMPONENT(EscapeAndValidate);
REGISTER_COMPONENT(AfterGenerateReward);
REGISTER_COMPONENT(OpenPVPArea);
REGISTER_COMPONENT(FriendActionPanelScript);
REGISTER_COMPONENT(BunnycopterScript);
REGISTER_COMPONENT(RiftScript);
REGISTER_COMPONENT(RunAway);

}  // namespace ebrin
