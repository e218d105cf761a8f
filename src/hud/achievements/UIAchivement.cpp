#include "hud/achievements/UIAchivement.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "net/contract/PlayerCalls.h"

namespace ebrin {

REGISTER_COMPONENT(UIAchivement);
REGISTER_COMPONENT(UIAchivementAnim);

void UIAchivement::OnCreate() {
    Listen(&PlayerCalls::TargetShowAchivementText, this, &UIAchivement::StartPanel);
}

void UIAchivement::StartPanel(const std::string& text) {
    if (m_Panel->IsActive()) return m_History.push_back(text);
    m_Text->SetText(text);
    m_Panel->SetActive(true);
}

void UIAchivement::EndPanel() {
    m_Panel->SetActive(false);
    if (m_History.empty()) return;
    StartPanel(m_History.front());
    m_History.pop_front();
}

}  // namespace ebrin
