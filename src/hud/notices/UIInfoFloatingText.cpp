/*
 * Shows the latest floating message until its time runs out: AddMessage writes text, colour and
 * deadline together, and OnUpdate compares the deadline with the same UTC clock.
 */
#include "hud/notices/UIInfoFloatingText.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "world/WorldNotices.h"

namespace ebrin {

REGISTER_COMPONENT(UIInfoFloatingText);

void UIInfoFloatingText::OnCreate() {
    WorldNotices::m_FloatingText.Connect(this, &UIInfoFloatingText::AddMessage);
}

void UIInfoFloatingText::AddMessage(const MessageFloatingInfo& message, int seconds) {
    m_Text->SetText(message.m_Message);
    m_Text->SetColor(message.m_Color);
    // Replaces the old deadline, so a new message gets its full time. Zero or fewer seconds clear
    // the line at the next update.
    timer = WallClock::UtcNow() + std::chrono::seconds(seconds);
}

void UIInfoFloatingText::OnUpdate() {
    if (!m_Text->GetText().empty() && timer <= WallClock::UtcNow()) m_Text->SetText("");
}

}  // namespace ebrin
