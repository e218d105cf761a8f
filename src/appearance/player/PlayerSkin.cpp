/*
 * Builds a player's list of body parts from its race and chosen looks, and stores on the device
 * whether helmet and cloak are shown. SetPlayerSkin starts from a fixed list for the race, then
 * swaps in the chosen hair and face.
 */
#include "appearance/player/PlayerSkin.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "foundation/runtime/Constants.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// The race is the row, so ids 0 to 4 have parts and 5 or more gives an empty list. Race 1 starts
// with part 7 when plain and with 61 when custom.
std::vector<std::uint32_t> BodyPartsOf(std::uint32_t skinId, bool custom) {
    using Ids = std::vector<std::uint32_t>;
    static const std::array<Ids, 5> kPlain{{
        {0, 1, 2, 3, 4, 5, 6},
        {7, 8, 10, 11, 12, 13, 14},
        {15, 16, 17, 18, 19, 20, 21},
        {22, 23, 24, 25, 26, 27, 28},
        {29, 30, 31, 32, 33, 34, 35},
    }};
    static const std::array<Ids, 5> kCustom{{
        {66, 1, 2, 3, 4, 5, 6, 44},
        {61, 8, 10, 11, 12, 13, 14},
        {15, 16, 17, 51, 19, 20, 21},
        {22, 23, 24, 56, 26, 27, 28, 43},
        {29, 30, 31, 45, 33, 34, 35, 42},
    }};
    return skinId < kPlain.size() ? (custom ? kCustom : kPlain)[skinId] : Ids();
}

std::string DisplayKey(const std::string& characterName, eEquipmentIndex piece) {
    // For Ana's helmet the key is DISPLAY_HELMET's text, then "|Ana". Any piece but Head yields
    // the cloak's key.
    return std::string(piece == eEquipmentIndex::Head ? Constants::DISPLAY_HELMET : Constants::DISPLAY_CLOAK) + "|" +
           characterName;
}

}  // namespace

bool Utils::m_BypassCharCustom = true;
ON_PROCESS_RESET(Utils::m_BypassCharCustom = true);

int Utils::IndexOfPart(const Player& player, BodyPartIndex category) {
    return player.m_BodyPartList.FindIndex([=](const BodyPart& part) { return part.m_Category == category; });
}

// Overwrites the part in its place, so the list keeps its order and length.
bool Utils::ReplacePart(Player& player, const BodyPart& part) {
    const int index = IndexOfPart(player, part.m_Category);
    if (index >= 0) player.m_BodyPartList.Set(index, part);
    return index >= 0;
}

void Utils::SetPlayerSkin(Player& player, std::uint32_t skinId) {
    using enum BodyPartIndex;
    // Whether the hair was shown has to be read before the list is cleared. A player without front
    // hair counts as showing it.
    const int oldHair = IndexOfPart(player, FaceHairFront);
    const bool showsHair = oldHair < 0 || player.m_BodyPartList[oldHair].m_Display;

    player.ClearBodyParts();
    player.m_Characteristic.m_Race = static_cast<std::uint8_t>(skinId);
    for (const std::uint32_t id : BodyPartsOf(skinId, !m_BypassCharCustom)) player.AddBodyPart(id, true);
    if (m_BypassCharCustom) return;

    // An id of 0 means nothing was chosen and leaves the race's own part. Back hair is replaced
    // only where the race has some, while front hair is added if it is missing.
    if (const std::uint32_t hair = player.m_Characteristic.m_HairVisualId) {
        ReplacePart(player, {hair, showsHair, FaceHairBack});
        if (!ReplacePart(player, {hair, showsHair, FaceHairFront})) player.AddBodyPart(hair, showsHair);
    }
    if (const std::uint32_t face = player.m_Characteristic.m_VisageVisualId) ReplacePart(player, {face, true, Head});
}

void Utils::SetDisplayPlayerPref(const std::string& characterName, bool display, eEquipmentIndex piece) {
    if (piece != eEquipmentIndex::Head && piece != eEquipmentIndex::Cloack) return;
    // Hiding Ana's helmet stores "Ana|False".
    Preferences::SetString(DisplayKey(characterName, piece), characterName + (display ? "|True" : "|False"));
}

bool Utils::HasDisplayPlayerPref(const std::string& characterName, eEquipmentIndex piece) {
    return Preferences::HasKey(DisplayKey(characterName, piece));
}

std::pair<bool, std::int64_t> Utils::GetDisplayPlayerPref(const std::string& characterName, eEquipmentIndex piece) {
    // With nothing stored the default gives true and 0. A stored "Ana|False" gives false and 0, as
    // the name is not a number, and "42|True" gives true and 42.
    const std::string value = Preferences::GetString(DisplayKey(characterName, piece), "0|True");
    return {value.ends_with("|True"), ParseNumber<std::int64_t>(value.substr(0, value.find('|'))).value_or(0)};
}

}  // namespace ebrin
