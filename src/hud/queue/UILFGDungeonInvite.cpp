#include "hud/queue/UILFGDungeonInvite.h"

#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/ClientScriptableString.h"
#include "hud/registry/BalancePrefabs.h"
#include "net/lobby/LobbyWindows.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UILFGDungeonInvite);

void UILFGDungeonInvite::OnCreate() {
    LobbyWindows::m_QueueInviteWithdrawn.Connect(this, &UILFGDungeonInvite::RemoveLFGInvite);
    WorldNotices::m_QueueInviteAnswered.Connect(this, &UILFGDungeonInvite::Hide);
}

void UILFGDungeonInvite::Show(std::uint32_t mapId, eLFGType type, std::uint8_t difficulty, std::int32_t milliseconds) {
    UIUtils::BalancePrefabs(m_IconPrefab, difficulty, m_DifficultyIcons);
    m_MapID = mapId;
    m_Timer = milliseconds / 1000.0f;
    if (type == eLFGType::Dungeon) nameText->SetText(Localised(eClientStrings::DungeonReady));
    if (type == eLFGType::Battleground) nameText->SetText(Localised(eClientStrings::ArenaReady));
    m_Panel->SetActive(true);
}

void UILFGDungeonInvite::Answer(bool accept) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    const int mapId = static_cast<int>(m_MapID);
    accept ? player->AcceptLFGInvite(mapId) : player->DeclineLFGInvite(mapId);
    m_Timer = 0;
}

void UILFGDungeonInvite::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_Panel->IsActive()) return;

    acceptButton->SetInteractable(player->HealthPercent() > 0);
    m_Timer -= Time::Delta();
    if (m_Timer <= 0) return Hide();
    m_TimerText->SetText(fmt::format("{}'", TruncateToInt(m_Timer)));
}

}  // namespace ebrin
