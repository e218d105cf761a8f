#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Image;
class Sprite;
class Text;

/// What the row of a friend and that of a guild member have in common: the theme's `contact`.
class UIContactSlot : public Component {
public:
    COMPONENT(UIContactSlot, Component, m_RaceIcon, m_FriendSlotName, m_OnlineIcon, m_LevelText, m_ZoneName, m_FoxIcon,
              m_HumanIcon, m_LezardIcon, m_PigIcon, m_CatIcon, m_IsOnline, m_IsOffline)
    HANDLERS(StartWhispFriend, DeleteFriendRequest)

    /// A negative race has no icon.
    void SetRaceIcon(std::int16_t race);
    void SetOnline(bool isOnline);

    void StartWhispFriend();
    void DeleteFriendRequest();

    Ref<Image> m_RaceIcon;
    Ref<Text> m_FriendSlotName;

protected:
    /// A FriendStruct or a GuildMember.
    template <class Contact>
    void ShowContact(const Contact& contact, const std::string& zone) {
        m_PlayerId = static_cast<std::uint32_t>(contact.m_CharacterId);
        SetRaceIcon(contact.m_Race);
        SetOnline(contact.m_IsOnline);
        SetTexts(contact.m_Name, contact.m_Level, zone);
    }
    void InviteToGroup();

    Ref<Text> m_LevelText;
    std::uint32_t m_PlayerId = 0;

private:
    void SetTexts(const std::string& name, std::int16_t level, const std::string& zone);

    Ref<Image> m_OnlineIcon;
    Ref<Text> m_ZoneName;
    AssetRef<Sprite> m_FoxIcon;
    AssetRef<Sprite> m_HumanIcon;
    AssetRef<Sprite> m_LezardIcon;
    AssetRef<Sprite> m_PigIcon;
    AssetRef<Sprite> m_CatIcon;
    AssetRef<Sprite> m_IsOnline;
    AssetRef<Sprite> m_IsOffline;
    bool m_ShowsOnline = false;
};

}  // namespace ebrin
