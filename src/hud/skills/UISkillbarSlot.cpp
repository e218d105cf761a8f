/*
 * Puts what a skill bar decides onto one button: an icon, a key hint, charges, a cooldown or
 * nothing. The slot holds no skill itself, so the caller must call the matching method whenever
 * something changes. The key hint, press feedback and animator are optional and skipped when
 * unset.
 */
#include "hud/skills/UISkillbarSlot.h"

#include "engine/animation/Animator.h"
#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "hud/slots/UIDragAndDropable.h"

namespace ebrin {

REGISTER_COMPONENT(UISkillbarSlot);

// Also drops the click listeners, so an emptied slot cannot cast what it held before.
void UISkillbarSlot::ShowEmpty(bool takesDrops) {
    ShowKey(false);
    button->m_OnClick.DisconnectAll();
    dragAndDropable->dropable = takesDrops;
    dragAndDropable->dragable = false;
    image->SetEnabled(false);
    image->SetColor(Color::Clear());
    image->SetSprite(nullptr);
    cooldownOverlay->SetActive(false);
    cooldownCircle->SetFill(0);
    m_LevelRank->SetText("");
    HideCharges();
}

void UISkillbarSlot::ShowKey(bool shown) {
    if (m_KeyBindText) m_KeyBindText->SetActive(shown);
}

void UISkillbarSlot::ShowCharges(int charges, float progress) {
    m_ImageCharge->Object().SetActive(true);
    m_ImageCharge->SetFill(progress);
    m_ProgressBar->SetValue(progress);
    m_TextCharge->SetText(std::to_string(charges));
}

void UISkillbarSlot::HideCharges() {
    m_ImageCharge->Object().SetActive(false);
}

// At 0.25 the circle is a quarter full under the overlay; at 1 the overlay goes.
void UISkillbarSlot::ShowCooldown(float elapsed) {
    cooldownCircle->SetFill(elapsed);
    cooldownOverlay->SetActive(elapsed < 1);
}

void UISkillbarSlot::PlayPress() {
    if (m_Feedbacks) m_Feedbacks->Play();
    if (m_Animator) m_Animator->SetTrigger("Pressed");
}

void UISkillbarSlot::OnDragged(Image& ghost) {
    ghost.SetSprite(image->GetSprite());
}

}  // namespace ebrin
