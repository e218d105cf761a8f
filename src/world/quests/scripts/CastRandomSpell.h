/*
 * Describes spells cast by chance, each with a phase, a cooldown and a chance. The component keeps
 * the table listed in COMPONENT apart from its working lists.
 */
#pragma once

#include <map>

#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"
#include "world/spells/SpellCastInfo.h"

namespace ebrin {

class Monster;

enum class ePhaseCast { None, Phase1, Phase2, Phase3, Phase4, Phase5 };

struct RandomSpellCastInfo {
    RandomSpellCastInfo() = default;
    // Entries built this way belong to Phase1 unless told otherwise, while default ones have phase
    // None. In both cases m_LastLaunch starts at the moment of creation, not at zero.
    RandomSpellCastInfo(float randomChance, float coolDown, SpellCastInfo info, ePhaseCast phase = ePhaseCast::Phase1)
        : m_ToCast(std::move(info)), m_Phase(phase), m_CoolDown(coolDown), m_RandomChance(randomChance) {}

    SpellCastInfo m_ToCast;
    ePhaseCast m_Phase = ePhaseCast::None;
    float m_CoolDown = 0;
    float m_RandomChance = 0;
    FIELDS(RandomSpellCastInfo, m_ToCast, m_Phase, m_CoolDown, m_RandomChance)

    WallClock::TimePoint m_LastLaunch = WallClock::LocalNow();
};

/// The spells that a server has a quest's monster cast by chance.
class CastRandomSpell : public Component {
public:
    COMPONENT(CastRandomSpell, Component, m_SpellToCastTable, m_AutoStart, m_CurrentPhase, m_Monster)

    std::vector<RandomSpellCastInfo> m_SpellToCastTable;
    bool m_AutoStart = false;
    ePhaseCast m_CurrentPhase = ePhaseCast::None;
    OptionalRef<Monster> m_Monster;

    std::vector<RandomSpellCastInfo> m_SpellToCast;
    // Holds copies, so a launch time changed here does not reach the same spell in m_SpellToCast.
    std::map<ePhaseCast, std::vector<RandomSpellCastInfo>> m_SpellByPhase;
    bool m_Start = false;
};

}  // namespace ebrin
