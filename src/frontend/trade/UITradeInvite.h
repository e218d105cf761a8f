#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Text;

/// Another player's request to trade.
class UITradeInvite : public Component {
public:
    COMPONENT(UITradeInvite, Component, m_Panel, m_NameText, m_AcceptButton, m_DeclineButton)

    /// Ignores an inviter who is not in view.
    void Show(std::uint32_t inviterNetId);
    void Hide() { m_Panel->SetActive(false); }

    void OnCreate() override;

private:
    Ref<SceneObject> m_Panel;
    Ref<Text> m_NameText;
    Ref<Button> m_AcceptButton;
    Ref<Button> m_DeclineButton;
};

}  // namespace ebrin
