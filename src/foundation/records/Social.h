/*
 * Holds the friend list, guild membership and admin levels as plain values. The records copy name,
 * race, level and online state, so they can be shown without the character itself, and must be
 * refreshed when those change.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

namespace ebrin {

struct FriendStruct {
    std::uint32_t m_AccountId = 0;
    std::uint32_t m_FriendAccountId = 0;
    std::uint32_t m_CharacterId = 0;
    NullableString m_Name;
    std::int16_t m_Race = 0;
    std::int16_t m_Level = 0;
    bool m_IsOnline = false;
    NullableString m_Zone;
    FIELDS(FriendStruct, m_AccountId, m_FriendAccountId, m_CharacterId, m_Name, m_Race, m_Level, m_IsOnline, m_Zone)

    bool operator==(const FriendStruct& other) const {
        // Level, zone and online state are left out, so an entry still matches after they change.
        return m_AccountId == other.m_AccountId && m_CharacterId == other.m_CharacterId && m_Name == other.m_Name;
    }
};

// Counting starts at -2, which puts None at 0 and Admin at 3.
enum class eAdminLevel : std::int8_t { Guest = -2, Limited, None, VIP, Moderator, Admin };

// Master is 0, so a lower number is a higher rank.
enum class eGuildRanks : std::int32_t { Master, Officer, Member };

enum class eGuildInteraction : std::int32_t {
    CreateGuild,
    InviteMember,
    ChangeGrade,
    LeaveGuild,
    AcceptInvite,
    DeleteGuild,
    Max
};

struct GuildMember {
    std::uint64_t m_CharacterId = 0;
    NullableString m_Name;
    std::int16_t m_Race = 0;
    std::int16_t m_Level = 0;
    bool m_IsOnline = false;
    eGuildRanks m_Rank = eGuildRanks::Master;
    FIELDS(GuildMember, m_CharacterId, m_Name, m_Race, m_Level, m_IsOnline, m_Rank)
};

}  // namespace ebrin
