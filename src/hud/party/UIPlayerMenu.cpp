/*
 * Offers party actions on the targeted player: an invitation if it is someone else, leaving if it
 * is the local player. OnUpdate works out both cases each frame, for the opener and for the open
 * panel. The buttons check the target again through TargetInReach before they send anything to the
 * lobby.
 */
#include "hud/party/UIPlayerMenu.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/geometry/Distances.h"
#include "foundation/runtime/Objects.h"
#include "hud/menu/UISideBar.h"
#include "hud/portraits/UIPortrait.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIPlayerMenu);

void UIPlayerMenu::OnCreate() {
    m_Button->m_OnClick.SetListener(this, &UIPlayerMenu::Hide);
    m_InviteButton->m_OnClick.SetListener(this, [] { SendRequest(/*leaving=*/false); });
    m_LeaveGroupButton->m_OnClick.SetListener(this, [] { SendRequest(/*leaving=*/true); });
}

void UIPlayerMenu::Show() {
    m_SideBar->ShowSideBar(m_Panel);
}

void UIPlayerMenu::Hide() {
    m_Panel->SetActive(false);
    m_SideBar->HideSideBarDirect(m_Panel);
}

void UIPlayerMenu::OnUpdate() {
    const Ref<Player> target = TargetInReach();
    const bool canInvite = target && !target->IsLocalPlayer();
    // Leaving means targeting oneself. A party of one has nobody to leave, so it takes at least
    // two members.
    const bool canLeave = target && !canInvite && target->GetParty().m_Members.size() > 1;
    m_Opener->SetActive(canInvite || canLeave);

    // Must come before the block below, which uses target unchecked: Hide switches the panel off,
    // so the block is skipped when there is no target.
    if (m_Panel->IsActive() && !target) Hide();
    if (m_Panel->IsActive()) {
        m_Title->SetText(target->Name());
        m_Portrait->SetTarget(target);
        m_InviteButton->Object().SetActive(canInvite);
        m_LeaveGroupButton->Object().SetActive(canLeave);
    }
    Utils::InvokeMany<UIPlayerMenu>(*this, "Update_");
}

// Null without a local player, without a target, if the target is no Player, or if it is too far.
// Distance is taken between the two colliders, and a target at exactly interactionRange still
// counts.
Ref<Player> UIPlayerMenu::TargetInReach() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    const Ref<Player> target = player ? player->target.As<Player>() : nullptr;
    if (!target) return nullptr;
    return Utils::ClosestDistance(*player->collider, *target->collider) <= player->interactionRange ? target : nullptr;
}

// Both requests carry the target's id. For leaving this is the local player's own, since that
// button is shown only while the player targets itself.
void UIPlayerMenu::SendRequest(bool leaving) {
    if (const Ref<Player> target = TargetInReach()) {
        LobbyConnector::Send(PlayerInviteMsg{.m_CharacterID = target->m_Id, .m_LeavingGroup = leaving});
    }
}

}  // namespace ebrin
