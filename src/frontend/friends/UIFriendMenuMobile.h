#pragma once

#include "engine/scene/Component.h"
#include "hud/menu/IFullMenuInterface.h"

namespace ebrin {

class UIFriendSlot;

/// The list of friends. It switches its own object.
class UIFriendMenuMobile : public Component, public IFullMenuInterface {
public:
    COMPONENT(UIFriendMenuMobile, Component, m_FrientContentList, m_FriendSlotPrefab, m_EmptyHint)
    HANDLERS(Show, Hide, TogglePanel)

    /// From Player::m_FriendList.
    void UpdateFriendList();

    void Show() override { Object().SetActive(true); }
    void Hide() override;
    bool IsShown() const override { return Object().IsActive(); }
    void TogglePanel() { IsShown() ? Hide() : Show(); }

private:
    Ref<SceneObject> m_FrientContentList;
    Ref<UIFriendSlot> m_FriendSlotPrefab;
    Ref<SceneObject> m_EmptyHint;
};

/// Hears the lobby for that window, which is inactive most of the time.
class FriendFeed : public Component {
public:
    COMPONENT(FriendFeed, Component, m_Window)

    void OnCreate() override;

private:
    Ref<UIFriendMenuMobile> m_Window;
};

}  // namespace ebrin
