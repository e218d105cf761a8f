/*
 * Forms a party and searches its member list from the front, by id or by name; removal builds on
 * the id search.
 */
#include "foundation/records/Party.h"

#include "foundation/collections/Lists.h"

namespace ebrin {

Party Party::Create(std::uint16_t capacity, bool isBattleGround) {
    // Fields left out of this list keep their defaults, so experience sharing and open invitations
    // start switched off.
    return {.m_Notice = "",
            .m_Members = NullableArray<PartyMember>::Empty(),
            .m_ShareGold = true,
            .m_Capacity = capacity,
            .m_IsBattleGroundParty = isBattleGround};
}

int Party::GetMemberIndex(std::uint32_t id) const {
    return Extensions::FindIndex(m_Members, [&](const PartyMember& member) { return member.m_ID == id; });
}

int Party::GetMemberIndex(std::string_view name) const {
    return Extensions::FindIndex(m_Members,
                                 [&](const PartyMember& member) { return std::string_view(member.m_Name) == name; });
}

void Party::RemoveMember(std::uint32_t id) {
    // An unknown id changes nothing. Erasing closes the gap, which keeps the others in joining
    // order but shifts their indices.
    if (const int index = GetMemberIndex(id); index != -1) m_Members.erase(m_Members.begin() + index);
}

}  // namespace ebrin
