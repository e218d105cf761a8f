/*
 * Fades a canvas group in and out while the local player's health is at or below half. Each fixed
 * step applies the opacity worked out in the step before, then picks a band by health and lets
 * UpdateOppacity move one step within it.
 */
#include "hud/frames/UILowLifeEffect.h"

#include <algorithm>
#include <array>

#include "engine/scene/Register.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "foundation/runtime/Role.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

struct PulseBand {
    float m_UpToHealth;
    float m_Faintest;
    float m_Strongest;
};

// Sorted by rising health, since the first match wins: health 0.3 skips 0.1 and 0.2 and pulses
// between 0.35 and 0.6.
constexpr std::array<PulseBand, 4> kPulseBands{
    {{0.1f, 1, 1}, {0.2f, 0.8f, 1}, {0.35f, 0.35f, 0.6f}, {0.5f, 0.1f, 0.25f}}};
constexpr float kPulseStep = 0.005f;

}  // namespace

REGISTER_COMPONENT(UILowLifeEffect);

void UILowLifeEffect::OnFixedUpdate() {
    if (Utils::IsServer()) return;
    m_CanvasGroup->m_Alpha = m_CurrentOppacity;
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) {
        m_CurrentOppacity = 0;
        return;
    }
    m_CurrentTimer -= Time::Delta();
    if (m_CurrentTimer > 0) return;

    const float health = player->HealthPercent();
    const auto band =
        std::ranges::find_if(kPulseBands, [&](const PulseBand& each) { return health <= each.m_UpToHealth; });
    if (band == kPulseBands.end()) {
        m_CurrentOppacity = m_OppacityMin = m_OppacityMax = 0;
        // Only this branch restarts the timer. Within a band it stays spent, so the pulse moves on
        // every fixed step.
        m_CurrentTimer = m_OppacityChangeFrequency;
        return;
    }
    m_OppacityMin = band->m_Faintest;
    m_OppacityMax = band->m_Strongest;
    UpdateOppacity();
}

void UILowLifeEffect::UpdateOppacity() {
    // Keeps its direction until it reaches a limit, then turns. An opacity outside a new band's
    // limits drifts back in by steps rather than jumping.
    m_IsIncreasing = m_IsIncreasing ? m_CurrentOppacity < m_OppacityMax : m_CurrentOppacity <= m_OppacityMin;
    m_CurrentOppacity += m_IsIncreasing ? kPulseStep : -kPulseStep;
}

}  // namespace ebrin
