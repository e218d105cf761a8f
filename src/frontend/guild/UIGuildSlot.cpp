#include "frontend/guild/UIGuildSlot.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "frontend/guild/UIGuildActionPannel.h"
#include "frontend/guild/UIGuildRank.h"
#include "hud/layout/OptionalParts.h"
#include "hud/registry/UIUtils.h"

namespace ebrin {

REGISTER_COMPONENT(UIGuildSlot);

void UIGuildSlot::SetMember(const GuildMember& member, bool isOwnRow, bool seenByMaster) {
    m_GuildMember = member;
    ShowContact(member, "zone");
    m_RankUtility->SetRankVisual(member.m_Rank);
    ShowIfPresent(m_MateActions, !isOwnRow);

    const bool isMaster = member.m_Rank == eGuildRanks::Master;
    if (isMaster) {
        m_LevelText->SetColor(Color::Black());
        m_FriendSlotName->SetColor(Color::Black());
    }

    m_OpenGuildActionPanelButton->SetInteractable(isOwnRow || (seenByMaster && !isMaster));
    m_OpenGuildActionPanelButton->m_OnClick.SetListener(this, [this, isOwnRow, isMaster] {
        if (!isOwnRow) return OpenGuildRankChangePanel();
        isMaster ? OpenGuildDelete() : OpenGuildLeavePanel();
    });
}

void UIGuildSlot::OpenGuildRankChangePanel() {
    UIUtils::m_UIGuildActionPannel->Show(*this, eGuildActionPanelMode::RankChange);
}

void UIGuildSlot::OpenGuildLeavePanel() {
    UIUtils::m_UIGuildActionPannel->Show(*this, eGuildActionPanelMode::LeaveGuild);
}

void UIGuildSlot::OpenGuildDelete() {
    UIUtils::m_UIGuildActionPannel->Show(*this, eGuildActionPanelMode::DeleteGuild);
}

}  // namespace ebrin
