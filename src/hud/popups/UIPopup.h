#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"

namespace ebrin {

class InterfaceAudioTrigger;
class ScrollView;
class Text;

/// The client's one message popup. Nothing is queued: a message replaces the one that is shown.
class UIPopup : public Component {
public:
    COMPONENT(UIPopup, Component, m_PanelWithButton, m_PanelWithOutButton, m_MessageTextWithButton, m_MessageScroll,
              m_MessageTextWithoutButton, m_InterfaceAudioTrigger)
    HANDLERS(HidePanelWithButton, HidePanelWithoutButton)

    void ShowPanelWithButton(const std::string& message, InterfaceSfxType sound);
    void HidePanelWithButton() { m_PanelWithButton->SetActive(false); }

    /// A negative time starts no timer, and leaves that of an earlier message running.
    void ShowPanelWithoutButton(const std::string& message, float seconds);
    void HidePanelWithoutButton() { m_PanelWithOutButton->SetActive(false); }

    void OnCreate() override;

    Ref<SceneObject> m_PanelWithButton;
    Ref<SceneObject> m_PanelWithOutButton;

private:
    Ref<Text> m_MessageTextWithButton;
    Ref<ScrollView> m_MessageScroll;
    Ref<Text> m_MessageTextWithoutButton;
    Ref<InterfaceAudioTrigger> m_InterfaceAudioTrigger;
    RoutineHandle m_HideTimer;
};

}  // namespace ebrin
