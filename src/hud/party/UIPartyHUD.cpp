/*
 * Refreshes the party panel each frame from the local player's party. ShowMembers splits the list
 * into the player's own entry, which gives the server to compare with, and the others, which get a
 * frame each. Outside a party the panel is hidden and its frames are left as they were.
 */
#include "hud/party/UIPartyHUD.h"

#include "engine/scene/Register.h"
#include "foundation/runtime/Objects.h"
#include "hud/party/UIPartyHUDMemberSlot.h"
#include "hud/registry/BalancePrefabs.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIPartyHUD);

void UIPartyHUD::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    panel->SetActive(player->InParty());
    if (player->InParty()) ShowMembers(*player);
    Utils::InvokeMany<UIPartyHUD>(*this, "Update_");
}

void UIPartyHUD::ShowMembers(const Player& player) {
    // Stays -1 if the player's own entry is not in the list.
    std::int32_t ownServerId = -1;
    std::vector<const PartyMember*> others;
    for (const PartyMember& member : player.GetParty().m_Members) {
        if (member.m_ID == player.m_Id) {
            ownServerId = member.m_ServerID;
        } else {
            others.push_back(&member);
        }
    }

    // A party of four with the local player in it asks for 3 frames. The loop pairs frame i with
    // others[i], so there must never be more frames than others.
    const auto frames = UIUtils::BalancePrefabs(slotPrefab, static_cast<int>(others.size()), memberContent);
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i]->Show(*others[i], player, ownServerId);
}

}  // namespace ebrin
