/*
 * Shows a text in a bubble fitted to it and hides it after a delay, giving the over-head icon the
 * opposite visibility.
 */
#include "appearance/views/UIBubbleDialogue.h"

#include "appearance/views/UIOverHeadIcon.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(UIBubbleDialogue);

void UIBubbleDialogue::Show(const std::string& text, float seconds) {
    SetShown(!text.empty());
    if (text.empty()) return;
    StartTimer(seconds);
    UpdateText(text);
}

void UIBubbleDialogue::UpdateText(const std::string& text) {
    constexpr Vec2 kPadding{0.8f, 0.8f};
    m_Text->SetText(text);
    // Measured after SetText, so that the bounds are those of the new text. A text of 3 by 1 gets
    // a bubble of 3.8 by 1.8 and sits 0.9 above its pivot.
    const Vec2 size = m_Text->LocalBounds().Size() + kPadding;
    m_Bubble->SetSize(size);
    m_Text->Object().SetLocalPosition(Vec3(Vec2(m_Bubble->Object().LocalPosition()) + Vec2(0, size.y / 2), 0));
}

void UIBubbleDialogue::StartTimer(float seconds) {
    // Otherwise the timer of an earlier text would hide the new one too soon.
    m_Timer.Stop();
    m_Timer = CallAfter(seconds, [this] { Hide(); });
}

void UIBubbleDialogue::SetShown(bool shown) {
    m_Panel->SetActive(shown);
    if (m_OverHeadIcon) m_OverHeadIcon->Object().SetActive(!shown);
}

}  // namespace ebrin
