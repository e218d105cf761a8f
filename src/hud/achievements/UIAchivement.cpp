#include "hud/achievements/UIAchivement.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "hud/notices/UIAreaIndicator.h"
#include "hud/registry/UIUtils.h"
#include "net/contract/PlayerCalls.h"

namespace ebrin {

REGISTER_COMPONENT(UIAchivement);
REGISTER_COMPONENT(UIAchivementAnim);

namespace {

bool IsAreaAnnounced() {
    return UIUtils::m_AreaIndicator && UIUtils::m_AreaIndicator->IsAnnouncing();
}

}  // namespace

void UIAchivement::OnCreate() {
    Listen(&PlayerCalls::TargetShowAchivementText, this, &UIAchivement::StartPanel);
    Listen(&PlayerCalls::TargetEnterInArea, this, &UIAchivement::GiveWayToArea);
}

void UIAchivement::StartPanel(const std::string& text) {
    m_History.push_back(text);
    ShowNext();
}

void UIAchivement::EndPanel() {
    m_Panel->SetActive(false);
    ShowNext();
}

void UIAchivement::ShowNext() {
    if (m_Panel->IsActive() || m_History.empty() || m_WaitForArea) return;
    if (IsAreaAnnounced()) {
        m_WaitForArea = StartRoutine(WaitForArea());
        return;
    }
    m_Text->SetText(m_History.front());
    m_History.pop_front();
    m_Panel->SetActive(true);
}

void UIAchivement::GiveWayToArea(std::uint16_t, const std::string&, std::uint8_t, bool, bool) {
    if (!m_Panel->IsActive()) return;
    m_History.push_front(m_Text->GetText());
    m_Panel->SetActive(false);
    m_WaitForArea = StartRoutine(WaitForArea());
}

// The banner may come up before or after GiveWayToArea runs, so the wait looks a frame later.
Routine UIAchivement::WaitForArea() {
    do co_await NextFrame{};
    while (IsAreaAnnounced());
    m_WaitForArea = {};
    ShowNext();
}

}  // namespace ebrin
