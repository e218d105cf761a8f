#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Text;

/// Shown while the local player is dead: a countdown, or the server's reason to refuse, and then the way back.
class UIRespawn : public Component {
public:
    COMPONENT(UIRespawn, Component, panel, m_Button, m_Message, m_Timer, m_ButtonGameObject)

    /// In place of the countdown, until the player lives again or EnableButton takes it back.
    void ShowMessage(const std::string& message);
    void EnableButton() { ShowMessage(""); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> panel;
    Ref<Button> m_Button;
    Ref<Text> m_Message;
    Ref<Text> m_Timer;
    Ref<SceneObject> m_ButtonGameObject;
};

}  // namespace ebrin
