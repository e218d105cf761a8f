#pragma once

#include "frontend/friends/UIContactSlot.h"

namespace ebrin {

struct FriendStruct;

/// A friend's row. All rows share one popup of actions, which serves the row that opened it last.
class UIFriendSlot : public UIContactSlot {
public:
    COMPONENT(UIFriendSlot, UIContactSlot)
    HANDLERS(ToggleFriendActionPanel, OpenFriendActionPanel, InviteFriendToGroup)

    void SetFriend(const FriendStruct& contact);

    void ToggleFriendActionPanel();
    void OpenFriendActionPanel(bool open);
    void InviteFriendToGroup() { InviteToGroup(); }

private:
    void BindAction(std::string_view buttonName, void (UIFriendSlot::*action)());
};

}  // namespace ebrin
