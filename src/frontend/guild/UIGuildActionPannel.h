#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Dropdown;
class Image;
class Text;
class UIGuildRank;
class UIGuildSlot;

enum class eGuildActionPanelMode : std::int32_t { RankChange, LeaveGuild, DeleteGuild };

/// Confirms what is done to a member or to the guild, always for the member whose name it shows. It switches its own
/// object.
class UIGuildActionPannel : public Component {
public:
    COMPONENT(UIGuildActionPannel, Component, m_RaceIcon, m_FriendSlotName, m_RankUtility, m_DropDown, RankChangeGob,
              LeaveGuildGob, FireMemberGob, DeleteGuildGob)
    HANDLERS(Hide, RankValidate, LeaveValidate, DeleteGuildValidate)

    void Show(const UIGuildSlot& row, eGuildActionPanelMode mode);
    void Hide() { Object().SetActive(false); }

    void RankValidate();
    /// Also removes another member.
    void LeaveValidate();
    void DeleteGuildValidate();

private:
    Ref<Image> m_RaceIcon;
    Ref<Text> m_FriendSlotName;
    Ref<UIGuildRank> m_RankUtility;
    /// Its options are the names of eGuildRanks, in their order, whatever the language.
    Ref<Dropdown> m_DropDown;
    Ref<SceneObject> RankChangeGob;
    Ref<SceneObject> LeaveGuildGob;
    Ref<SceneObject> FireMemberGob;
    Ref<SceneObject> DeleteGuildGob;
};

}  // namespace ebrin
