/*
 * Routes three server calls to objects that UIUtils::m_UtilsLinks holds: two panels to open and a
 * sound to play. The listeners capture nothing and read the links when a call arrives, so the
 * links must be set by then. Closing the panels is left to others.
 */
#include "hud/notices/UIServerNotices.h"

#include "appearance/audio/InterfaceAudioManager.h"
#include "engine/scene/Register.h"
#include "hud/registry/UIUtils.h"
#include "hud/registry/UIUtilsLinks.h"
#include "net/contract/PlayerCalls.h"

namespace ebrin {

REGISTER_COMPONENT(UIServerNotices);

void UIServerNotices::OnCreate() {
    using UIUtils::m_UtilsLinks;
    Listen(&PlayerCalls::TargetPrintGuestMode, this, [] { m_UtilsLinks->m_PanelGuestMode->SetActive(true); });
    Listen(&PlayerCalls::TargetPrintLimitedMode, this, [] { m_UtilsLinks->m_PanelLimitedMode->SetActive(true); });
    Listen(&PlayerCalls::TargetPlayerSoundInterface, this,
           [](InterfaceSfxType sound) { m_UtilsLinks->m_InterfaceAudioManager->TriggerSound(sound); });
}

}  // namespace ebrin
