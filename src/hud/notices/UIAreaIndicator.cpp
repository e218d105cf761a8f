/*
 * Shows a banner when the server reports that an area was entered, then fades it and puts the
 * small label in its place. EnterArea fills both at once and starts FadeOut, which makes the
 * switch at its end.
 */
#include "hud/notices/UIAreaIndicator.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "hud/registry/BalancePrefabs.h"
#include "net/contract/PlayerCalls.h"

namespace ebrin {

REGISTER_COMPONENT(UIAreaIndicator);

void UIAreaIndicator::OnCreate() {
    Listen(&PlayerCalls::TargetEnterInArea, this, &UIAreaIndicator::EnterArea);
    Listen(&PlayerCalls::TargetExitArea, this, &UIAreaIndicator::ExitZone);
}

void UIAreaIndicator::EnterArea(std::uint16_t id, const std::string& name, std::uint8_t difficulty, bool, bool isNew) {
    m_ZoneId = id;
    m_Panel->SetActive(false);
    m_ActualAreaName->SetText(name);

    m_EnterAreaName->SetText(name);
    l_Background->SetSprite(isNew ? l_ImgBackgroundNew : l_ImgBackground);
    m_DifficultyPanel->SetActive(difficulty > 0);
    UIUtils::BalancePrefabs(m_DifficultyIcon, difficulty, m_ContentDifficulty);
    // An interrupted fade may have left the banner half transparent.
    m_EnterCanvas->m_Alpha = 1;
    m_PanelEnter->SetActive(true);

    // The earlier fade would otherwise hide the new banner too soon.
    m_ActualFadeOutIndicator.Stop();
    m_ActualFadeOutIndicator = StartRoutine(FadeOut());
}

Routine UIAreaIndicator::FadeOut() {
    co_await Seconds{m_FadeBegin};
    const float steps = m_FadeTimer / m_FadeTickTimer;
    for (float step = 0; step < steps; ++step) {
        co_await Seconds{m_FadeTickTimer};
        // With the defaults, 1 / 0.05 gives 20 steps, and alpha runs from 1 down to 0.05 before
        // the banner is switched off.
        m_EnterCanvas->m_Alpha = 1 - step / steps;
    }
    m_PanelEnter->SetActive(false);
    m_Panel->SetActive(!m_ActualAreaName->GetText().empty());
}

void UIAreaIndicator::ExitZone(std::uint16_t id) {
    // When areas overlap, leaving the older one must not clear the newer one's label.
    if (id != m_ZoneId) return;
    m_ActualAreaName->SetText("");
    m_Panel->SetActive(false);
}

}  // namespace ebrin
