/*
 * Rebuilds the friends window from Player::m_FriendList, which FriendFeed refills whenever the
 * lobby reports a change. The feed is a separate component, so the rows are kept current even
 * while the window is hidden.
 */
#include "frontend/friends/UIFriendMenuMobile.h"

#include "engine/scene/Register.h"
#include "frontend/friends/UIFriendSlot.h"
#include "hud/layout/OptionalParts.h"
#include "hud/registry/UIUtils.h"
#include "net/lobby/LobbyWindows.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIFriendMenuMobile);
REGISTER_COMPONENT(FriendFeed);

void UIFriendMenuMobile::UpdateFriendList() {
    // Its buttons serve a row that is about to go.
    ShowIfPresent(UIUtils::m_FriendActionPanel, false);

    // Rows are not reused: each refresh destroys the old ones and creates one per friend.
    for (const auto& row : m_FrientContentList->Children()) row->Destroy();
    for (const auto& [id, contact] : Player::m_FriendList) {
        Instantiate(m_FriendSlotPrefab, m_FrientContentList)->SetFriend(contact);
    }
    m_EmptyHint->SetActive(Player::m_FriendList.empty());
}

void UIFriendMenuMobile::Hide() {
    Object().SetActive(false);
    // The action panel is reached through UIUtils and not through this object, so it is closed
    // explicitly.
    ShowIfPresent(UIUtils::m_FriendActionPanel, false);
}

void FriendFeed::OnCreate() {
    LobbyWindows::m_FriendsChanged.Connect(this, [this](const std::vector<FriendStruct>& friends) {
        // The message replaces the whole list; without clearing, removed friends would stay in it.
        Player::m_FriendList.clear();
        for (const FriendStruct& contact : friends) Player::m_FriendList.emplace(contact.m_CharacterId, contact);
        m_Window->UpdateFriendList();
    });
}

}  // namespace ebrin
