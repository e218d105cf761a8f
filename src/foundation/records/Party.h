#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

namespace ebrin {

struct PartyMember {
    std::uint32_t m_ID = 0;
    NullableString m_Name;
    std::int32_t m_ServerID = 0;
    std::uint16_t m_Race = 0;
    FIELDS(PartyMember, m_ID, m_Name, m_ServerID, m_Race)
};

struct Party {
    /// The limit of every party, whatever its m_Capacity.
    static constexpr std::size_t Capacity = 8;
    static constexpr float BonusExperiencePerMember = 0.1f;

    NullableString m_Notice;
    /// In the order they joined.
    NullableArray<PartyMember> m_Members;
    bool m_ShareExperience = false;
    bool m_ShareGold = false;
    bool m_EveryoneCanInvite = false;
    std::uint16_t m_Capacity = 0;
    bool m_IsBattleGroundParty = false;
    FIELDS(Party, m_Notice, m_Members, m_ShareExperience, m_ShareGold, m_EveryoneCanInvite, m_Capacity,
           m_IsBattleGroundParty)

    /// A party just formed: no members yet, and gold is shared.
    static Party Create(std::uint16_t capacity, bool isBattleGround);

    /// -1 when there is none.
    int GetMemberIndex(std::uint32_t id) const;
    int GetMemberIndex(std::string_view name) const;

    bool IsInParty(std::uint32_t id) const { return GetMemberIndex(id) != -1; }
    bool IsFull() const { return m_Members.size() == Capacity; }
    bool CanInvite(std::uint32_t requesterId) const { return IsInParty(requesterId) && m_Members.size() < Capacity; }

    /// The caller checks IsFull and IsInParty.
    void AddMember(PartyMember member) { m_Members.push_back(std::move(member)); }
    void RemoveMember(std::uint32_t id);
};

}  // namespace ebrin
