/*
 * Shows who asks for a trade and sends the answer. The server's calls open and close the panel;
 * Show sets both listeners for each invitation, and either answer closes the panel without waiting
 * for a reply.
 */
#include "frontend/trade/UITradeInvite.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UITradeInvite);

void UITradeInvite::OnCreate() {
    Listen(&Player::TargetTradeInvite, this, &UITradeInvite::Show);
    Listen(&Player::TargetCancelTradeInvite, this, &UITradeInvite::Hide);
}

void UITradeInvite::Show(std::uint32_t inviterNetId) {
    const Ref<Player> inviter = Utils::GetPlayerWithNetID(inviterNetId);
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!inviter || !player) return;

    m_Panel->SetActive(true);
    m_NameText->SetText(inviter->Name());
    m_AcceptButton->m_OnClick.SetListener(this, [this, player] {
        // Captured when the invitation came, so the player may be gone by the click.
        if (player) player->CmdTradeRequestAccept();
        Hide();
    });
    m_DeclineButton->m_OnClick.SetListener(this, [this, player] {
        if (player) player->CmdTradeRequestDecline();
        Hide();
    });
}

}  // namespace ebrin
