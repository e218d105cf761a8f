/*
 * Declares a popup whose displayed text is its only store of the name between Show and AddFriend.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Text;

/// Asks for the name of a new friend.
class UIAddFriendPopup : public Component {
public:
    COMPONENT(UIAddFriendPopup, Component, m_Panel, m_FriendName, m_ValidateButton, m_CancelButton)
    HANDLERS(Show, Hide, AddFriend)

    void Show(const std::string& name);
    void Hide();
    // Reads the name from m_FriendName, so it has to do so before Hide blanks it.
    void AddFriend();

    void OnCreate() override;

private:
    Ref<SceneObject> m_Panel;
    Ref<Text> m_FriendName;
    Ref<Button> m_ValidateButton;
    Ref<Button> m_CancelButton;
};

}  // namespace ebrin
