/*
 * Shows messages from the lobby and the server on two separate panels. The one with a button plays
 * a sound, an error for the lobby and an announcement for the server, and has no timer. The one
 * without a button closes by a timer, by the server's call or by its handler.
 */
#include "hud/popups/UIPopup.h"

#include "appearance/audio/InterfaceAudioTrigger.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "net/contract/PlayerCalls.h"
#include "net/lobby/LobbyWindows.h"

namespace ebrin {

REGISTER_COMPONENT(UIPopup);

void UIPopup::OnCreate() {
    LobbyWindows::m_ErrorPopup.Connect(
        this, [this](const std::string& text) { ShowPanelWithButton(text, InterfaceSfxType::Error); });
    Listen(&PlayerCalls::TargetShowPopUp, this,
           [this](const std::string& text) { ShowPanelWithButton(text, InterfaceSfxType::ServerAnnounce); });
    Listen(&PlayerCalls::TargetShowPanelWithoutButton, this, &UIPopup::ShowPanelWithoutButton);
    Listen(&PlayerCalls::TargetHidePanelWithoutButton, this, &UIPopup::HidePanelWithoutButton);
}

void UIPopup::ShowPanelWithButton(const std::string& message, InterfaceSfxType sound) {
    m_MessageTextWithButton->SetText(message);
    // A long one is read from its top, whatever was scrolled to in the last.
    m_MessageScroll->SetVerticalPosition(1);
    // Must be set before PlaySFX, as the trigger is shared by both kinds of message.
    m_InterfaceAudioTrigger->m_InterfaceSfx = sound;
    m_InterfaceAudioTrigger->PlaySFX();
    m_PanelWithButton->SetActive(true);
}

void UIPopup::ShowPanelWithoutButton(const std::string& message, float seconds) {
    if (seconds >= 0) {
        // Without this, the timer of an earlier message would cut the new one short: a 5 second
        // message replaced after 3 seconds by another of 5 would close at 5, not at 8.
        m_HideTimer.Stop();
        m_HideTimer = CallAfter(seconds, [this] { HidePanelWithoutButton(); });
    }
    m_MessageTextWithoutButton->SetText(message);
    m_PanelWithOutButton->SetActive(true);
}

}  // namespace ebrin
