#pragma once

#include "world/player/Player.h"

namespace ebrin::sandbox {

/// A negative change is a payment, which the caller has checked.
inline void ChangeBalance(Player& player, eCurrency currency, std::int64_t change) {
    player.Currencies().Set(ToUnderlying(currency), static_cast<std::uint32_t>(player.GetCurrency(currency) + change));
}

}  // namespace ebrin::sandbox
