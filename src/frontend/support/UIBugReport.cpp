/*
 * Sends the player's bug report with the game version and device details, and passes on the
 * request to free a stuck character.
 */
#include "frontend/support/UIBugReport.h"

#include "engine/platform/Device.h"
#include "engine/scene/Register.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/content/TrackedBundleVersion.h"
#include "foundation/text/ClientScriptableString.h"
#include "hud/menu/UIFullMenu.h"
#include "hud/popups/UIPopup.h"
#include "hud/registry/UIUtils.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIBugReport);

void UIBugReport::SendBug() {
    const std::string subject = m_InputFieldSubject->GetText();
    const std::string description = m_InputFieldDescription->GetText();
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // Returns before the fields are cleared, so an incomplete report keeps its text.
    if (subject.empty() || description.empty() || !player) return;

    player->CmdSendBugReport(subject, description, TrackedBundleVersion::Current().version,
                             std::string(Device::PlatformName()), Device::Model());
    // The command already has its text from the local strings. Empty fields also make a second
    // press send nothing.
    m_InputFieldSubject->SetText("");
    m_InputFieldDescription->SetText("");
    // Shown as soon as the command is issued, without waiting for a reply.
    UIUtils::m_UIPopup->ShowPanelWithButton(Localised(eClientStrings::ReportSent), InterfaceSfxType::BuyItem);
    UIUtils::m_UIFullMenu->Hide();
}

void UIBugReport::UnstuckPlayer() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdUnstuck();
}

}  // namespace ebrin
