/*
 * Holds one fixed list of characters, from which the friends and the guilds copy their entries.
 * The lookup by name searches that same list.
 */
#include "sandbox/community/Acquaintances.h"

#include <algorithm>

#include "foundation/records/Look.h"
#include "sandbox/players/Companion.h"

namespace ebrin::sandbox {
namespace {

// The zone decides whether the character is online: one with a zone is, one without is not.
FriendStruct Acquaintance(std::uint32_t id, const char* name, eRace race, std::int16_t level, std::string_view zone) {
    return {.m_CharacterId = id,
            .m_Name = name,
            .m_Race = ToUnderlying(race),
            .m_Level = level,
            .m_IsOnline = !zone.empty(),
            .m_Zone = zone};
}

}  // namespace

std::span<const FriendStruct> Acquaintances() {
    // Static, so the span and the pointers handed out stay valid until the program ends.
    static const FriendStruct all[] = {
        Acquaintance(Companion::kCharacterId, Companion::kName, eRace::Cat, 3, "In the village"),
        Acquaintance(911, "Borin", eRace::Pig, 12, "In the woods"),
        Acquaintance(912, "Tamsin", eRace::Human, 7, "In the vaults"),
        Acquaintance(913, "Sszara", eRace::Lezard, 9, ""),
        Acquaintance(914, "Renn", eRace::Fox, -1, ""),
    };
    return all;
}

const FriendStruct* AcquaintanceNamed(std::string_view name) {
    const std::span all = Acquaintances();
    // Names must match exactly, capitals included.
    const auto found =
        std::ranges::find_if(all, [&](const FriendStruct& one) { return one.m_Name.compare(name) == 0; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace ebrin::sandbox
