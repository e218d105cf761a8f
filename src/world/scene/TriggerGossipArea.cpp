/*
 * Makes the local player target the linked monster and speak to it on entering the area.
 */
#include "world/scene/TriggerGossipArea.h"

#include "engine/scene/Register.h"
#include "world/creatures/Monster.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(TriggerGossipArea);

void TriggerGossipArea::OnTriggerEnter(Collider2D& other) {
    const Ref<Player> player = other.Object().GetComponent<Player>();
    // Other players' bodies enter the area too, so only the local one passes. The link is tested
    // before IsAlly is called through it.
    if (!player || player != Utils::ClientLocalPlayer() || !m_MonsterLinked || !m_MonsterLinked->IsAlly(player)) return;
    player->CmdSetTarget(m_MonsterLinked->NetId());
    player->CmdSpeakToNPC(m_MonsterLinked->NetId());
}

}  // namespace ebrin
