/*
 * Counts an invitation down and sends the player's answer. An answer or a withdrawal only sets
 * m_Timer to 0, and the next update with a local player then hides the panel.
 */
#include "hud/queue/UIQueueInvite.h"

#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/lobby/LobbyWindows.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIQueueInvite);

void UIQueueInvite::OnCreate() {
    LobbyWindows::m_QueueInviteWithdrawn.Connect(this, [this] { RemoveLFGInvite(); });
}

void UIQueueInvite::Offer(std::uint32_t mapId, std::int32_t milliseconds) {
    m_MapID = mapId;
    // The lobby's 30500 milliseconds become 30.5 seconds.
    m_Timer = static_cast<float>(milliseconds) / 1000;
    m_Panel->SetActive(true);
}

void UIQueueInvite::Answer(bool accept) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    const int mapId = static_cast<int>(m_MapID);
    accept ? player->AcceptLFGInvite(mapId) : player->DeclineLFGInvite(mapId);
    m_Timer = 0;
}

void UIQueueInvite::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_Panel->IsActive()) return;

    // A dead player cannot accept, but declining is not blocked here.
    acceptButton->SetInteractable(player->HealthPercent() > 0);
    m_Timer -= Time::Delta();
    if (m_Timer <= 0) return Hide();
    // The fraction is cut off, so 4.9 seconds reads 4' and the last second reads 0'.
    m_TimerText->SetText(fmt::format("{}'", TruncateToInt(m_Timer)));
}

}  // namespace ebrin
