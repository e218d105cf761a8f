/*
 * Shows one guild member with the controls of the chosen mode, then sends the confirmed command
 * through the local player. Show copies the name and rank out of the row, and the later steps read
 * them back from the panel's own widgets. Each confirmation closes the panel, whether or not a
 * command was sent.
 */
#include "frontend/guild/UIGuildActionPannel.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "frontend/guild/UIGuildRank.h"
#include "frontend/guild/UIGuildSlot.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIGuildActionPannel);

void UIGuildActionPannel::Show(const UIGuildSlot& row, eGuildActionPanelMode mode) {
    const eGuildRanks rank = row.m_GuildMember.m_Rank;
    m_RaceIcon->SetSprite(row.m_RaceIcon->GetSprite());
    m_FriendSlotName->SetText(row.m_FriendSlotName->GetText());
    m_RankUtility->SetRankVisual(rank);

    // Changing a rank and firing share one mode, so both controls appear together.
    RankChangeGob->SetActive(mode == eGuildActionPanelMode::RankChange);
    FireMemberGob->SetActive(mode == eGuildActionPanelMode::RankChange);
    LeaveGuildGob->SetActive(mode == eGuildActionPanelMode::LeaveGuild);
    DeleteGuildGob->SetActive(mode == eGuildActionPanelMode::DeleteGuild);
    Object().SetActive(true);

    // Never "Master" to begin with: one careless click would give the guild away.
    m_DropDown->SetValueSilently(ToUnderlying(rank == eGuildRanks::Officer ? rank : eGuildRanks::Member));
}

void UIGuildActionPannel::RankValidate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    const int chosen = m_DropDown->Value();
    // Member is the highest value accepted as a rank, so a later option is never cast and sent.
    const bool isRank = chosen <= ToUnderlying(eGuildRanks::Member);
    // Compares the option's text with the rank shown, so confirming an unchanged rank sends
    // nothing.
    if (player && isRank && m_DropDown->OptionText(chosen) != m_RankUtility->m_Text->GetText()) {
        player->CmdRankChange(m_FriendSlotName->GetText(), eGuildRanks{chosen});
    }
    Hide();
}

void UIGuildActionPannel::LeaveValidate() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdLeaveGuild(m_FriendSlotName->GetText());
    Hide();
}

void UIGuildActionPannel::DeleteGuildValidate() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdDeleteGuild();
    Hide();
}

}  // namespace ebrin
