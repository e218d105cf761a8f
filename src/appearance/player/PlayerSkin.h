#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/records/ItemKinds.h"

namespace ebrin {

class Player;
struct BodyPart;
enum class BodyPartIndex : std::int8_t;

namespace Utils {

/// While set, SetPlayerSkin uses each race's plain head and ignores the chosen hair and face. The character window's.
extern bool m_BypassCharCustom;

/// Rebuilds the player's body parts for a race. Another id leaves it without any.
void SetPlayerSkin(Player& player, std::uint32_t skinId);

/// Of the first body part of that category, or -1.
int IndexOfPart(const Player& player, BodyPartIndex category);
/// False when the player has no part of that category.
bool ReplacePart(Player& player, const BodyPart& part);

/// Whether a character shows its cloak or its helmet on this device. Any other piece is not stored.
void SetDisplayPlayerPref(const std::string& characterName, bool display, eEquipmentIndex piece);
bool HasDisplayPlayerPref(const std::string& characterName, eEquipmentIndex piece);
/// The flag, true by default, and the number stored before it, which is 0 unless the name is one.
std::pair<bool, std::int64_t> GetDisplayPlayerPref(const std::string& characterName, eEquipmentIndex piece);

}  // namespace Utils

}  // namespace ebrin
