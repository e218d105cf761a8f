/*
 * Turns the lobby's notices about the dungeon queue into what the player sees. A list of members
 * opens the view and fills one slot for each entry, the start notice puts the starting panel in
 * place of the slots, and being removed or leaving the world hides it all.
 */
#include "hud/queue/UILFGDungeon.h"

#include "engine/scene/Register.h"
#include "hud/queue/UILFGDungeonInvite.h"
#include "hud/queue/UILFGPlayerSlot.h"
#include "hud/registry/BalancePrefabs.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/LobbyWindows.h"
#include "net/lobby/packets/ClientToLobby.h"

namespace ebrin {

REGISTER_COMPONENT(UILFGDungeon);

void UILFGDungeon::OnCreate() {
    QueueNotices& queue = LobbyWindows::m_DungeonQueue;
    queue.m_MembersChanged.Connect(this, &UILFGDungeon::UpdateSlots);
    queue.m_Starting.Connect(this, &UILFGDungeon::Starting);
    queue.m_Removed.Connect(this, &UILFGDungeon::Hide);
    // A new login learns from the lobby whether it still queues.
    LobbyWindows::m_WorldLeft.Connect(this, &UILFGDungeon::Hide);
    queue.m_Invited.Connect(this, [this](const InviteLFGGroup& invite) {
        PanelDungeonInvite->Show(invite.m_MapId, eLFGType{invite.m_LFGType}, invite.m_Difficulty, invite.m_Timer);
    });
}

void UILFGDungeon::Hide() {
    // The question whether to leave is closed too, or it would still be open when the next queue
    // comes into view.
    m_StatingPanel->SetActive(false);
    m_Panel->SetActive(false);
    m_PanelQuitLFG->SetActive(false);
}

void UILFGDungeon::UpdateSlots(const std::vector<std::int8_t>& members) {
    Show();
    // A list of members may follow a start notice, and then the slots take over again.
    m_StatingPanel->SetActive(false);
    const auto slots = UIUtils::BalancePrefabs(MUilfgPlayerSlot, static_cast<int>(members.size()), m_MembersContent);
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetRace(members[i]);
}

void UILFGDungeon::Starting() {
    m_StatingPanel->SetActive(true);
    UIUtils::BalancePrefabs(MUilfgPlayerSlot, 0, m_MembersContent);
}

void UILFGDungeon::LeaveLFG() {
    LobbyConnector::Send(ClientLeaveLFG{});
    // This is a toggle: it closes the question if that is open, and would open it otherwise.
    PanelQuitLFG();
}

}  // namespace ebrin
