/*
 * Copies the local player's health, berserk and experience into small gauges. The gauges keep no
 * values between updates: each update looks the player up again and leaves the widgets alone if
 * there is none, except that the experience bar then hides its panel.
 */
#include "hud/frames/PlayerGauges.h"

#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Slider.h"
#include "hud/frames/FrameTexts.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIHealthNumber);
REGISTER_COMPONENT(UIHealthBar);
REGISTER_COMPONENT(UIHealthBarDynamic);
REGISTER_COMPONENT(UIExperienceBar);
REGISTER_COMPONENT(UICharacterInfo);

void UIHealthNumber::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (player && m_HealthText) m_HealthText->SetText(FrameTexts::OutOf(player->m_Health, player->HealthMax()));
}

void UIHealthBar::OnUpdate() {
    // The base update writes the number; without this call only the fill would follow the player.
    UIHealthNumber::OnUpdate();
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) m_Health->SetFill(player->HealthPercent());
}

void UIHealthBarDynamic::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    m_ProgressBar->SetValue(player->HealthPercent());
    m_BerserkBar->SetValue(player->BerserkPercent());
}

void UIExperienceBar::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // Switched before the player is tested, so that the panel goes off without a player and comes
    // back with one.
    panel->SetActive(static_cast<bool>(player));
    if (!player) return;
    const float share = player->ExperiencePercent();
    slider->SetValue(share);
    // The share runs from 0 to 1: 0.4567 at level 12 gives "Lv.12 (45.67%)".
    statusText->SetText(fmt::format("Lv.{} ({}%)", player->m_Level, Format::Fixed(share * 100, 2)));
}

}  // namespace ebrin
