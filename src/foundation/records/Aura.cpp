/*
 * Measures an aura's stamps against the network clock at the moment of the call, so the results
 * change without the record changing.
 */
#include "foundation/records/Aura.h"

#include <algorithm>

#include "engine/net/Network.h"

namespace ebrin {

namespace {

/// As coarse as an aura's stamps.
float AuraClock() {
    return static_cast<float>(Network::Time());
}

}  // namespace

float Aura::DurationRemaining() const {
    return m_Passive ? -1 : std::max(0.0f, m_DurationEnd - AuraClock());
}

float Aura::DurationRemainingPct() const {
    // With a beginning of 10, an end of 30 and a clock of 15, this is 1 - 5 / 20 = 0.75. It does
    // not look at m_Passive.
    return 1 - (AuraClock() - m_DurationBegin) / (m_DurationEnd - m_DurationBegin);
}

float Aura::NextTickRemaining() const {
    return std::max(0.0f, m_NextTick - AuraClock());
}

}  // namespace ebrin
