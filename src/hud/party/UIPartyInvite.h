#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Text;

/// Open for as long as the local player holds the name of someone who invites it.
class UIPartyInvite : public Component {
public:
    COMPONENT(UIPartyInvite, Component, panel, nameText, acceptButton, declineButton)

    void OnCreate() override;
    void OnUpdate() override;

private:
    static void Answer(bool accept);

    Ref<SceneObject> panel;
    Ref<Text> nameText;
    Ref<Button> acceptButton, declineButton;
};

}  // namespace ebrin
