/*
 * Opens a panel with the guild's name when Player::TargetGuildInvite arrives, and sends the answer
 * through the local player.
 */
#include "frontend/guild/UIGuildInvite.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIGuildInvite);

void UIGuildInvite::OnCreate() {
    Listen(&Player::TargetGuildInvite, this, [this](const NullableString& guildName) {
        Log::Info("--> HERE");
        Show(guildName);
    });
}

void UIGuildInvite::Show(const std::string& guildName) {
    // Without a local player the invitation is not shown, as there would be nobody to answer
    // through.
    if (!Utils::ClientLocalPlayer()) return;
    m_Panel->SetActive(true);
    m_NameText->SetText(guildName);
}

void UIGuildInvite::Answer(bool accepts) {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdAcceptGuildInvite(accepts);
    // Closes the panel even if the player has gone since.
    Hide();
}

}  // namespace ebrin
