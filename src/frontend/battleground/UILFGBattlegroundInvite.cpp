#include "frontend/battleground/UILFGBattlegroundInvite.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/ClientScriptableString.h"
#include "net/lobby/LobbyWindows.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UILFGBattlegroundInvite);

void UILFGBattlegroundInvite::OnCreate() {
    LobbyWindows::m_QueueInviteWithdrawn.Connect(this, [this] { RemoveLFGInvite(); });
}

void UILFGBattlegroundInvite::Show(std::uint32_t mapId, eLFGType type, std::int32_t milliseconds) {
    m_MapID = mapId;
    m_Timer = std::chrono::duration<float>(std::chrono::milliseconds(milliseconds)).count();
    nameText->SetText(Localised(type == eLFGType::Battleground ? eClientStrings::ArenaOpenStatement
                                                               : eClientStrings::DungeonOpenStatement));
    m_Panel->SetActive(true);
}

void UILFGBattlegroundInvite::Accept() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    player->AcceptLFGInvite(static_cast<int>(m_MapID));
    RemoveLFGInvite();
}

void UILFGBattlegroundInvite::Decline() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    player->DeclineLFGInvite(static_cast<int>(m_MapID));
    RemoveLFGInvite();
}

void UILFGBattlegroundInvite::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_Panel->IsActive()) return;

    acceptButton->SetInteractable(player->HealthPercent() > 0);
    m_Timer -= Time::Delta();
    if (m_Timer <= 0) return Hide();
    m_TimerText->SetText(fmt::format("{}'", TruncateToInt(m_Timer)));
}

}  // namespace ebrin
