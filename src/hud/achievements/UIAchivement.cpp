#include "hud/achievements/UIAchivement.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "hud/layout/UIWindowTitle.h"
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

// A window opened under the toast takes its place too.
void UIAchivement::OnUpdate() {
    if (m_Panel->IsActive() && IsTitleUnder()) GiveWay();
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
    if (m_Panel->IsActive() || m_History.empty() || m_WaitForPlace) return;
    if (IsPlaceTaken()) {
        m_WaitForPlace = StartRoutine(WaitForPlace());
        return;
    }
    m_Text->SetText(m_History.front());
    m_History.pop_front();
    m_Panel->SetActive(true);
}

bool UIAchivement::IsPlaceTaken() {
    return IsAreaAnnounced() || IsTitleUnder();
}

// A hidden toast keeps the place where it last lay; one never shown is laid out when first asked.
bool UIAchivement::IsTitleUnder() {
    const Rect place = UiRect::Of(*m_Panel).WorldRect();
    FindAll(m_Titles);
    return std::ranges::any_of(m_Titles, [&](const Ref<UIWindowTitle>& title) { return title->LiesUnder(place); });
}

void UIAchivement::GiveWayToArea(std::uint16_t, const std::string&, std::uint8_t, bool, bool) {
    if (m_Panel->IsActive()) GiveWay();
}

void UIAchivement::GiveWay() {
    m_History.push_front(m_Text->GetText());
    m_Panel->SetActive(false);
    m_WaitForPlace = StartRoutine(WaitForPlace());
}

// The banner may come up before or after GiveWayToArea runs, so the wait looks a frame later.
Routine UIAchivement::WaitForPlace() {
    do co_await NextFrame{};
    while (IsPlaceTaken());
    m_WaitForPlace = {};
    ShowNext();
}

}  // namespace ebrin
