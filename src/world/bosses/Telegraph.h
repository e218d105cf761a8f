#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Ref.h"

namespace ebrin {

class Monster;

/// An elite's warning of its great attack: it flashes white while a certain share of that cast is left. Every client
/// works this out from the synchronised cast, without a message.
struct Telegraph {
    std::uint32_t m_SpellId = 0;
    // The seconds of the cast that are left lie strictly between these.
    double m_Above = 0;
    double m_Below = std::numeric_limits<double>::infinity();

    /// None unless the boss is casting the spell.
    std::optional<double> CastTimeLeft(const Ref<Monster>& boss) const;

    bool IsDue(const Ref<Monster>& boss) const;

    /// Every frame. While it is due a flash begins, over those still running.
    void Flash(const Ref<Monster>& boss) const;
};

}  // namespace ebrin
