/*
 * Sends a guild invitation for the typed name through the local player, then clears the field.
 * Without a local player it does nothing, and the typed name stays.
 */
#include "frontend/guild/ClientGuildManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/widgets/InputField.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(ClientGuildManager);

void ClientGuildManager::InviteToGuild() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    player->CmdInviteToGuild(l_Input->GetText());
    l_Input->SetText("");
    Log::Info("InviteToGuild");
}

}  // namespace ebrin
