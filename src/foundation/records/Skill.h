#pragma once

#include <cstdint>

#include "engine/core/Fields.h"

namespace ebrin {

/// Spell and skill durations are stored in milliseconds.
constexpr float MillisecondsToSeconds(std::int64_t milliseconds) {
    return static_cast<float>(milliseconds) / 1000.0f;
}

/// A learned spell. Its stamps are network times.
struct Skill {
    std::uint32_t m_Id = 0;
    std::uint8_t m_Rank = 0;
    std::uint32_t m_ApplyTime = 0;
    double m_CastTimeEnd = 0;
    double m_CooldownEnd = 0;
    double m_ApplyTimeLaunch = 0;
    bool m_IsTemporary = false;
    bool m_IsDummy = false;
    bool m_ApplyDone = false;
    FIELDS(Skill, m_Id, m_Rank, m_ApplyTime, m_CastTimeEnd, m_CooldownEnd, m_ApplyTimeLaunch, m_IsTemporary, m_IsDummy,
           m_ApplyDone)

    std::uint8_t Rank() const { return m_Rank; }
    float applyTime() const { return MillisecondsToSeconds(m_ApplyTime); }
    void ResetCastTime() { m_CastTimeEnd = m_ApplyTimeLaunch = 0; }

    // In seconds, and 0 once the stamp has passed.
    double CastTimeRemaining() const;
    double CooldownRemaining() const;
    double ApplyRemaining() const;

    float ApplyTimePct() const { return static_cast<float>(ApplyRemaining()) / applyTime(); }
    bool IsCasting() const { return CastTimeRemaining() > 0; }
    bool IsReady() const { return CooldownRemaining() == 0; }
};

}  // namespace ebrin
