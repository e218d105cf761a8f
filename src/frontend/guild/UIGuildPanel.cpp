/*
 * Rebuilds the guild window from each guild update that GuildFeed receives. The update sets the
 * player's rank, which decides whether inviting is allowed, and then one row is created per
 * member. Without a local player the update is dropped and the window stays as it was.
 */
#include "frontend/guild/UIGuildPanel.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "frontend/guild/UIGuildSlot.h"
#include "hud/registry/UIUtils.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIGuildPanel);
REGISTER_COMPONENT(GuildFeed);

void UIGuildPanel::UpdateGuildList(std::vector<GuildMember> members, const std::string& guildName,
                                   eGuildRanks ownRank) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    // An empty list counts as having no guild: the rank falls back to Member, which disables
    // inviting. This has to precede CanAddMember, which reads m_CurrentRank.
    m_CurrentRank = members.empty() ? eGuildRanks::Member : ownRank;
    m_GuildName->SetText(members.empty() ? "" : guildName);
    m_AddMemberButton->SetInteractable(CanAddMember());
    m_EmptyHint->SetActive(members.empty());

    const auto isOwn = [&](const GuildMember& member) {
        return static_cast<std::uint32_t>(member.m_CharacterId) == player->m_Id;
    };
    const auto own = std::ranges::find_if(members, isOwn);
    // Taken from the player's own entry in the list, not from ownRank; if that entry is absent, no
    // row is told that the player is master.
    const bool isMaster = own != members.end() && own->m_Rank == eGuildRanks::Master;

    for (const auto& row : m_GuildContentList->Children()) row->Destroy();
    // Orders by ascending rank value, and members of equal rank keep the order they arrived in.
    // The list was passed by value, so the caller's is untouched.
    std::ranges::stable_sort(members, {}, &GuildMember::m_Rank);
    for (const GuildMember& member : members) {
        Instantiate(m_GuildSlotPrefab, m_GuildContentList)->SetMember(member, isOwn(member), isMaster);
    }
}

bool UIGuildPanel::CanAddMember() const {
    return m_CurrentRank == eGuildRanks::Master || m_CurrentRank == eGuildRanks::Officer;
}

void UIGuildPanel::OpenGuildInvitePanel() {
    UIUtils::m_UIActionByNamePopup->Show(this, "New member's name", "Invite", "Cancel");
}

void UIGuildPanel::InviteToGuild(const std::string& name) {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdInviteToGuild(name);
}

void GuildFeed::OnCreate() {
    UIGossip::m_GuildWindow.Set(m_Window.Get());
    Listen(&Player::TargetSendGuildUpdate, this,
           [this](const NullableArray<GuildMember>& members, const NullableString& guildName, std::uint8_t rank) {
               m_Window->UpdateGuildList(members, guildName, eGuildRanks{rank});
           });
}

}  // namespace ebrin
