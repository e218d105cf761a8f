/*
 * Shows the battleground queue as the lobby reports it. OnCreate ties the notices of the queue to
 * the panels: a member list opens the window and fills the slots, a start shows its own panel, and
 * a removal or leaving the world closes everything here. An invitation goes on to the invite
 * panel.
 */
#include "frontend/battleground/UILFGBattleground.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "frontend/battleground/UILFGBattlegroundInvite.h"
#include "hud/queue/UILFGPlayerSlot.h"
#include "hud/registry/BalancePrefabs.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/LobbyWindows.h"
#include "net/lobby/packets/ClientToLobby.h"

namespace ebrin {

REGISTER_COMPONENT(UILFGBattleground);

void UILFGBattleground::OnCreate() {
    QueueNotices& queue = LobbyWindows::m_BattlegroundQueue;
    queue.m_MembersChanged.Connect(this, [this](const std::vector<std::int8_t>& members) { UpdateSlots(members); });
    queue.m_Starting.Connect(this, [this] { Starting(); });
    queue.m_Removed.Connect(this, [this] { Hide(); });
    // A new login learns from the lobby whether it still queues.
    LobbyWindows::m_WorldLeft.Connect(this, [this] { Hide(); });
    queue.m_Invited.Connect(this, [this](const InviteLFGGroup& invite) {
        PanelBattlgroundInvite->Show(invite.m_MapId, eLFGType{invite.m_LFGType}, invite.m_Timer);
    });
}

void UILFGBattleground::Show() {
    m_Panel->SetActive(true);
    m_StatingPanel->SetActive(false);
}

void UILFGBattleground::Hide() {
    // Closes the question and the starting panel as well, so neither is left over when the window
    // opens again.
    for (const auto& panel : {m_Panel, m_PanelQuitLFG, m_StatingPanel}) panel->SetActive(false);
}

void UILFGBattleground::Starting() {
    m_StatingPanel->SetActive(true);
    // The count stays blank until the next member list writes it again.
    m_TextNumber->SetText("");
}

void UILFGBattleground::UpdateSlots(const std::vector<std::int8_t>& members) {
    // Show also hides the starting panel, so it is called just for a closed window; an update to
    // an open one leaves that panel as it is.
    if (!m_Panel->IsActive()) Show();
    UpdatePlayerList(members);
    // The list has one code for each place, taken or not: five codes with two of them kEmpty give
    // "3/5".
    const auto filled = std::ssize(members) - std::ranges::count(members, UILFGPlayerSlot::kEmpty);
    m_TextNumber->SetText(fmt::format("{}/{}", filled, members.size()));
}

void UILFGBattleground::UpdatePlayerList(const std::vector<std::int8_t>& members) {
    // The window and the invitation each have their own row of slots, filled from the same list.
    for (const auto& content : {m_MembersContent, m_MembersContentInvite}) {
        const auto slots = UIUtils::BalancePrefabs(m_PlayerSLot, static_cast<int>(members.size()), content);
        for (std::size_t i = 0; i < members.size(); ++i) slots[i]->SetRace(members[i]);
    }
}

void UILFGBattleground::LeaveLFG() {
    LobbyConnector::Send(ClientLeaveLFG{});
    // This toggles the question, so an open one closes.
    PanelQuitLFG();
}

}  // namespace ebrin
