/*
 * Runs a popup that displays a friend's name: Show fills and opens it, and AddFriend sends the
 * displayed name through the local player.
 */
#include "frontend/friends/UIAddFriendPopup.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIAddFriendPopup);

void UIAddFriendPopup::OnCreate() {
    // Cancelling leaves the name in place; the next Show overwrites it.
    m_CancelButton->m_OnClick.SetListener(this, [this] { m_Panel->SetActive(false); });
}

void UIAddFriendPopup::Show(const std::string& name) {
    m_FriendName->SetText(name);
    m_Panel->SetActive(true);
}

void UIAddFriendPopup::Hide() {
    m_FriendName->SetText("");
    m_Panel->SetActive(false);
}

void UIAddFriendPopup::AddFriend() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdAddFriend(m_FriendName->GetText());
    // Closes even when there was no local player to send the request.
    Hide();
}

}  // namespace ebrin
