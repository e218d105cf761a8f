#pragma once

#include <vector>

#include "foundation/records/Social.h"
#include "hud/dialogue/UIGossip.h"
#include "hud/menu/IFullMenuInterface.h"
#include "hud/popups/UIActionByNamePopup.h"

namespace ebrin {

class UIGuildSlot;

/// The local player's guild. It switches its own object.
class UIGuildPanel : public Component, public IFullMenuInterface, public IUIActionByName, public IGuildRecruiter {
public:
    COMPONENT(UIGuildPanel, Component, m_GuildContentList, m_GuildSlotPrefab, m_GuildName, m_AddMemberButton,
              m_EmptyHint)
    HANDLERS(Show, Hide, TogglePanel, OpenGuildInvitePanel)

    /// Lists them by rank, and within a rank as the server did.
    void UpdateGuildList(std::vector<GuildMember> members, const std::string& guildName, eGuildRanks ownRank);

    void Show() override { Object().SetActive(true); }
    void Hide() override { Object().SetActive(false); }
    bool IsShown() const override { return Object().IsActive(); }
    void TogglePanel() { Object().SetActive(!IsShown()); }

    bool CanAddMember() const override;
    void OpenGuildInvitePanel();
    void InviteToGuild(const std::string& name);
    void FunctionOnAccept(const std::string& name) override { InviteToGuild(name); }
    void FunctionOnCancel() override {}

private:
    Ref<SceneObject> m_GuildContentList;
    Ref<UIGuildSlot> m_GuildSlotPrefab;
    Ref<Text> m_GuildName;
    Ref<Button> m_AddMemberButton;
    Ref<SceneObject> m_EmptyHint;
    eGuildRanks m_CurrentRank = eGuildRanks::Member;
};

/// Hears the server for that window, which is inactive most of the time.
class GuildFeed : public Component {
public:
    COMPONENT(GuildFeed, Component, m_Window)

    void OnCreate() override;

private:
    Ref<UIGuildPanel> m_Window;
};

}  // namespace ebrin
