/*
 * Runs the death panel from two sources: the player's state, read each frame, and the server's
 * messages. The text of m_Message doubles as state, since a message that is not empty holds the
 * countdown back. The button depends on the respawn time alone, so neither ShowMessage nor
 * EnableButton switches it.
 */
#include "hud/notices/UIRespawn.h"

#include "engine/net/Network.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIRespawn);

void UIRespawn::OnCreate() {
    Listen(&Player::TargetCantRespawn, this, &UIRespawn::ShowMessage);
    Listen(&Player::TargetActivateRespawn, this, &UIRespawn::EnableButton);
    m_Button->m_OnClick.SetListener(this, [] {
        if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdRespawn();
    });
}

void UIRespawn::ShowMessage(const std::string& message) {
    m_Message->SetText(message);
    m_Message->Object().SetActive(!message.empty());
}

void UIRespawn::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    const bool isDead = player->m_Health == 0;
    // Drops the last refusal once the player lives, or it would still stand in place of the
    // countdown at the next death.
    if (!isDead) ShowMessage("");
    panel->SetActive(isDead);

    const double remaining = player->m_RespawnTimeEnd - Network::Time();
    // With 4.7 seconds left the text is "4" and the button is hidden. At exactly 0 the text is "0"
    // and the button is already there; below 0 the countdown goes and the button stays.
    const bool isCounting = isDead && m_Message->GetText().empty() && remaining >= 0;
    m_Timer->SetText(isCounting ? std::to_string(TruncateToInt(remaining)) : "");
    // Hidden when empty, so that the panel closes up around the server's reason.
    m_Timer->Object().SetActive(isCounting);
    m_ButtonGameObject->SetActive(!(remaining > 0));
    Utils::InvokeMany<UIRespawn>(*this, "Update_");
}

}  // namespace ebrin
