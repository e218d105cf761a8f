#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/records/ItemKinds.h"

namespace ebrin {

class Player;

namespace Utils {

/// While set, SetPlayerSkin uses each race's plain head and ignores the chosen hair and face. The character window's.
extern bool m_BypassCharCustom;

/// Rebuilds the player's body parts for a race. Another id leaves it without any.
void SetPlayerSkin(Player& player, std::uint32_t skinId);

/// Whether a character shows its cloak or its helmet on this device. Any other piece is not stored.
void SetDisplayPlayerPref(const std::string& characterName, bool display, eEquipmentIndex piece);
/// The flag, true by default, and the number stored before it, which is 0 unless the name is one.
std::pair<bool, std::int64_t> GetDisplayPlayerPref(const std::string& characterName, eEquipmentIndex piece);

}  // namespace Utils

}  // namespace ebrin
