/*
 * A routine waits m_SpawnTimer seconds, blinks the monster if it is hurt and waits again, while
 * OnUpdate sets that wait from the monster's health.
 */
#include "world/objects/CursedChest.h"

#include "engine/scene/Register.h"
#include "world/creatures/Monster.h"
#include "world/dungeons/Dungeons.h"

namespace ebrin {
namespace {

void BlinkRed(Monster& chest) {
    constexpr Color kRed = Color::FromBytes(212, 49, 49);
    constexpr float kDelay = 0.15f;
    const std::vector<float> amounts{0.7f, 0.5f, 0.3f, 0.1f, 0.05f};
    chest.StartRoutine(chest.BlinkSprite(static_cast<int>(amounts.size()), kRed, amounts, nullptr, kDelay));
}

}  // namespace

REGISTER_COMPONENT(CursedChest);

Routine CursedChest::BlinkWhileHurt() {
    for (;;) {
        // Each round reads the timer anew, so a changed delay counts from the next round.
        co_await Seconds{m_SpawnTimer};
        if (m_Monster->m_Health < m_Monster->m_MaxHealth) BlinkRed(*m_Monster);
    }
}

void CursedChest::OnUpdate() {
    if (m_Monster->m_Health == m_Monster->m_MaxHealth) return;
    // With the default limits, half health gives 1.25 seconds.
    m_SpawnTimer = Lerp(timerMin, timerMax, m_Monster->HealthPercent());
}

bool Entity::isChest() const {
    return Object().FindInterface<CursedChest>() != nullptr;
}

}  // namespace ebrin
