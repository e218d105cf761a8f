/*
 * Works out from the boss's current skill how long the telegraphed cast still has, and flashes the
 * sprite while that lies between the two bounds.
 */
#include "world/bosses/Telegraph.h"

#include "world/creatures/Monster.h"

namespace ebrin {

std::optional<double> Telegraph::CastTimeLeft(const Ref<Monster>& boss) const {
    const Skill* skill = boss ? boss->CurrentSkill() : nullptr;
    if (!skill || skill->m_Id != m_SpellId) return std::nullopt;
    return skill->CastTimeRemaining();
}

bool Telegraph::IsDue(const Ref<Monster>& boss) const {
    const std::optional<double> left = CastTimeLeft(boss);
    // Both ends are excluded: with bounds of 0.5 and 3.5, a cast with exactly 0.5 seconds left is
    // not due.
    return left && m_Above < *left && *left < m_Below;
}

void Telegraph::Flash(const Ref<Monster>& boss) const {
    if (!IsDue(boss)) return;

    constexpr float kDelay = 0.15f;
    const std::vector<float> amounts{0.7f, 0.5f, 0.3f};
    boss->StartRoutine(boss->BlinkSprite(static_cast<int>(amounts.size()), Color::White(), amounts, nullptr, kDelay));
}

}  // namespace ebrin
