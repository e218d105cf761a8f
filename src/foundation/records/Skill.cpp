/*
 * Turns absolute network stamps into seconds left, never below 0: a stamp of 12.5 gives 2.5 at
 * time 10 and 0 at time 13.
 */
#include "foundation/records/Skill.h"

#include <algorithm>

#include "engine/net/Network.h"

namespace ebrin {

double Skill::CastTimeRemaining() const {
    return std::max(0.0, m_CastTimeEnd - Network::Time());
}

double Skill::CooldownRemaining() const {
    return std::max(0.0, m_CooldownEnd - Network::Time());
}

double Skill::ApplyRemaining() const {
    return std::max(0.0, m_ApplyTimeLaunch - Network::Time());
}

}  // namespace ebrin
