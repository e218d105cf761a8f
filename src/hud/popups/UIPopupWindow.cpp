/*
 * Walks a chain of popups, where the end of one panel starts the next.
 */
#include "hud/popups/UIPopupWindow.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(UIPopupWindow);
REGISTER_COMPONENT(UIPopupWindowAnim);

void UIPopupWindow::EndPanel() {
    m_Panel->SetActive(false);
    if (!m_TriggerNextPopup) return;

    if (m_TriggerNextPopup->m_OnlyIfPrenium && !IsRecapPremium()) {
        // Ending a popup that never started passes the turn on: if B is for premium only, A ends
        // B, and B starts C.
        m_TriggerNextPopup->EndPanel();
    } else {
        m_TriggerNextPopup->StartPanel();
    }
}

// A missing window or recap counts as not premium.
bool UIPopupWindow::IsRecapPremium() const {
    const IDungeonRecap* recap = m_UIDungeonEnd ? m_UIDungeonEnd->FindInterface<IDungeonRecap>() : nullptr;
    return recap && recap->IsPremium();
}

}  // namespace ebrin
