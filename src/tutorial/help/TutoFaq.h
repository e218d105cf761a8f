#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/records/Help.h"
#include "foundation/text/Language.h"

namespace ebrin {

class Entity;
class InteractableObject;
class Monster;
class Player;

/// Hints: what the mascot says in its corner when an event matches one of the server's triggers. Each trigger shows a
/// limited number of times on a device, whoever plays.
namespace TutoFaq {

/// Copies, in the order the server sent them.
std::vector<ServerScriptableTutoTrigger> GetTriggersForType(eTutoTriggerType type);
/// Whether the trigger may still show: its count on this device is below the maximum.
bool CheckTriggeredTimes(std::int32_t triggerId, std::int32_t maximum);
void AddTriggerCountForPlayer(std::int32_t triggerId);
/// Counts the trigger and shows its hint; nothing when its text never came.
void AddTriggerCountAndShowCarboner(const ServerScriptableTutoTrigger& trigger, Local language);
const std::string& GetHintForPlayerLocal(const ServerScriptableTutoFaq& hint, Local language);

/// Only the local player's level counts.
void OnPlayerLevelUp(const Player& player);

/// Only once SetPlayerFirstLogin has been called on this device.
void OnPlayerFirstConnexion(Local language);
bool CheckPlayerFirstLogin();
void SetPlayerFirstLogin();

// The server can send triggers of these kinds, but no event of the game fires them yet.
void OnPlayerTargetMob(const Ref<Monster>& target);
void OnPlayerTargetNpc(const Ref<Monster>& target);
void OnPlayerTargetInterractableObject(const Ref<InteractableObject>& target);
void OnPlayerTargetLoot(const Ref<Entity>& target);
void OnPlayerTargetPlayer();
void OnPlayerTargetPvpPlayer();
void OnPlayerRevive();
void OnPlayerItemBroke();

}  // namespace TutoFaq
}  // namespace ebrin
