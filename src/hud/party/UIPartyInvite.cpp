/*
 * Shows the invitation whose inviter's name is stored on the local player, and sends the answer to
 * the lobby. That name is the only state: OnUpdate opens or closes the panel by it, and both
 * buttons end in Answer, which clears it.
 */
#include "hud/party/UIPartyInvite.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIPartyInvite);

void UIPartyInvite::OnCreate() {
    acceptButton->m_OnClick.SetListener(this, [] { Answer(true); });
    declineButton->m_OnClick.SetListener(this, [] { Answer(false); });
}

void UIPartyInvite::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    const std::string& inviter = player->m_PartyInviteFromCharacterName;
    // A name equal to the player's own does not open the panel.
    panel->SetActive(!inviter.empty() && inviter != player->Name());
    nameText->SetText(inviter);
    Utils::InvokeMany<UIPartyInvite>(*this, "Update_");
}

void UIPartyInvite::Answer(bool accept) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    LobbyConnector::Send(PlayerInviteMsgAnswer{.m_Answer = accept});
    // Closes the panel at the next update. Without this the invitation would stay open and could
    // be answered again.
    player->m_PartyInviteFromCharacterName = "";
}

}  // namespace ebrin
