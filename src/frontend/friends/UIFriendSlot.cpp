/*
 * Places the shared action popup beside a friend's row and points its buttons at that row. Each
 * opening binds the buttons again, so the actions go to the row that opened the popup last.
 */
#include "frontend/friends/UIFriendSlot.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/records/Social.h"
#include "hud/registry/UIUtils.h"

namespace ebrin {
namespace {

constexpr Vec2 kActionsFromRow{-135, 1};

}  // namespace

REGISTER_COMPONENT(UIFriendSlot);

void UIFriendSlot::SetFriend(const FriendStruct& contact) {
    ShowContact(contact, contact.m_Zone);
}

void UIFriendSlot::ToggleFriendActionPanel() {
    // Looks at the shared popup, not at this row: if another row has it open, the first click
    // closes it and a second opens it here.
    OpenFriendActionPanel(!UIUtils::m_FriendActionPanel->IsActive());
}

void UIFriendSlot::OpenFriendActionPanel(bool open) {
    SceneObject& popup = *UIUtils::m_FriendActionPanel;
    if (open) {
        // Dividing by the canvas scale turns the row's position into canvas units before the shift
        // is added. At scale 2, a row at (800, 600) puts the popup at (265, 301).
        UiRect::Of(popup).SetOffset(Object().Position2D() / UIUtils::m_GlobalCanvas->ScaleFactor() + kActionsFromRow);
        BindAction("FriendGroupInvite", &UIFriendSlot::InviteFriendToGroup);
        BindAction("FriendWhisp", &UIFriendSlot::StartWhispFriend);
        BindAction("FriendRemove", &UIFriendSlot::DeleteFriendRequest);
    }
    popup.SetActive(open);
}

void UIFriendSlot::BindAction(std::string_view buttonName, void (UIFriendSlot::*action)()) {
    const Ref<SceneObject> button = UIUtils::m_FriendActionPanel->FindDescendant(buttonName);
    // A popup without this button simply lacks the action.
    if (!button) return;
    button->GetComponent<Button>()->m_OnClick.SetListener(this, [this, action] {
        (this->*action)();
        OpenFriendActionPanel(false);
    });
}

}  // namespace ebrin
