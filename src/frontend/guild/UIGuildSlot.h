#pragma once

#include "foundation/records/Social.h"
#include "frontend/friends/UIContactSlot.h"

namespace ebrin {

class Button;
class UIGuildRank;

/// A member's row.
class UIGuildSlot : public UIContactSlot {
public:
    COMPONENT(UIGuildSlot, UIContactSlot, m_OpenGuildActionPanelButton, m_RankUtility, m_MateActions)
    HANDLERS(InviteGuildMateToGroup)

    /// For a new row. A master manages the others and the guild; anyone else can only leave.
    void SetMember(const GuildMember& member, bool isOwnRow, bool seenByMaster);

    void OpenGuildRankChangePanel();
    void OpenGuildLeavePanel();
    void OpenGuildDelete();
    void InviteGuildMateToGroup() { InviteToGroup(); }

    GuildMember m_GuildMember;
    Ref<Button> m_OpenGuildActionPanelButton;

private:
    Ref<UIGuildRank> m_RankUtility;
    /// What makes no sense on the own row: whispering, and inviting to the party.
    OptionalRef<SceneObject> m_MateActions;
};

}  // namespace ebrin
