/*
 * Registers respawn points and plays their discovery animation when a player enters one that is
 * not yet on that player's list.
 */
#include "world/scene/Respawn.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(Respawn);

void Respawn::PlayAnimation(eAnimType animation) {
    // Without an animator, or for the Respawn type, nothing happens.
    if (m_Animator && animation == eAnimType::Discovery) m_Animator->SetTrigger("DISCOVERY");
}

void Respawn::OnTriggerEnter(Collider2D& other) {
    // The collider may sit on a child object, so the player is sought among the parents too.
    const Ref<Player> player = other.Object().GetComponentInParents<Player>();
    if (player && !Utils::IsServer() && !player->RespawnList().Contains(m_RespawnId))
        PlayAnimation(eAnimType::Discovery);
}

}  // namespace ebrin
