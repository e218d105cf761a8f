/*
 * Defines the packets of the link between the lobby and the map servers, with ids from 4000 to
 * 4031. One such link serves many players, so packets about a player carry a character or account
 * id, which their counterparts for the client can omit. Packets without such an id concern the
 * server or a group. As in the other packet headers, the types hold data only, and PACKET_FIELDS
 * repeats the members in order.
 */
#pragma once

#include "foundation/records/Account.h"
#include "foundation/records/BoutiqueItem.h"
#include "foundation/records/Social.h"
#include "net/lobby/packets/Packet.h"

namespace ebrin {

struct AssignMapServerMsg : Packet<4000> {
    std::int32_t m_MapID = 0;
    // Sixteen bits, which covers the whole range of ports up to 65535.
    std::uint16_t m_Port = 0;
    std::int32_t m_ServerID = 0;
    NullableString m_LobbyName;
    PACKET_FIELDS(AssignMapServerMsg, m_MapID, m_Port, m_ServerID, m_LobbyName)
};

struct NewPlayerEntering : Packet<4001> {
    NullableString m_Token;
    std::uint32_t m_CharacterID = 0;
    float m_PosX = 0;
    float m_PosY = 0;
    std::int8_t m_AdminLevel = 0;
    // One byte, as in LoginMsg and RegisterMsg, so the value can be passed on without conversion.
    std::uint8_t m_Language = 0;
    std::uint8_t m_DonationLevel = 0;
    PACKET_FIELDS(NewPlayerEntering, m_Token, m_CharacterID, m_PosX, m_PosY, m_AdminLevel, m_Language, m_DonationLevel)
};

struct SwitchCharacterMap : Packet<4002> {
    std::uint32_t m_CharacterID = 0;
    ServerDefinition m_ServerDefinition;
    // Separate from the m_Token inside the ServerDefinition; filling one leaves the other empty.
    NullableString m_Token;
    PACKET_FIELDS(SwitchCharacterMap, m_CharacterID, m_ServerDefinition, m_Token)
};

struct KickPlayerFromServer : Packet<4003> {
    std::uint32_t m_CharacterID = 0;
    PACKET_FIELDS(KickPlayerFromServer, m_CharacterID)
};

struct ServerConnectedMsg : Packet<4004> {
    PACKET_FIELDS(ServerConnectedMsg)
};

// Has the same single field as KickPlayerFromServer, so only the packet id tells the two apart.
struct DisconnectPlayer : Packet<4005> {
    std::uint32_t m_CharacterID = 0;
    PACKET_FIELDS(DisconnectPlayer, m_CharacterID)
};

struct GroupMembers : Packet<4010> {
    bool m_Delete = false;
    std::int8_t m_TypeGroup = 0;
    NullableArray<std::uint32_t> m_CharactersID;
    NullableArray<NullableString> m_CharactersName;
    NullableArray<std::int32_t> m_ServersID;
    // Unsigned, while the queue popups carry races as signed bytes: 200 here would read as -56
    // there.
    NullableArray<std::uint8_t> m_Race;
    PACKET_FIELDS(GroupMembers, m_Delete, m_TypeGroup, m_CharactersID, m_CharactersName, m_ServersID, m_Race)
};

struct KickedFromGroup : Packet<4011> {
    std::int8_t m_TypeGroup = 0;
    // A single id, despite the plural; removing two members takes two packets.
    std::uint32_t m_CharactersID = 0;
    PACKET_FIELDS(KickedFromGroup, m_TypeGroup, m_CharactersID)
};

struct InstacianteNewServer : Packet<4020> {
    std::int32_t m_MapId = 0;
    PACKET_FIELDS(InstacianteNewServer, m_MapId)
};

// Names neither map nor player, so the value can only be meant for the receiving server as a
// whole.
struct SetDungeonDifficulty : Packet<4021> {
    std::uint8_t m_Difficulty = 0;
    PACKET_FIELDS(SetDungeonDifficulty, m_Difficulty)
};

struct LobbyChatMessageToServer : Packet<4022> {
    // The target is an id and the sender a name, whereas ChatMessageMsg gives its target by name.
    // The name has to be resolved to an id before this packet can be filled.
    std::uint32_t m_PlayerIDTarget = 0;
    std::int8_t m_TypeMsg = 0;
    NullableString m_SenderName;
    NullableString m_Msg;
    PACKET_FIELDS(LobbyChatMessageToServer, m_PlayerIDTarget, m_TypeMsg, m_SenderName, m_Msg)
};

struct GuildMemberUpdate : Packet<4023> {
    std::uint32_t m_PlayerIDTarget = 0;
    NullableString m_GuildName;
    NullableArray<GuildMember> m_GuildMembers;
    PACKET_FIELDS(GuildMemberUpdate, m_PlayerIDTarget, m_GuildName, m_GuildMembers)
};

struct GuildSuccessfulCreated : Packet<4024> {
    std::uint32_t m_PlayerID = 0;
    NullableString m_GuildName;
    PACKET_FIELDS(GuildSuccessfulCreated, m_PlayerID, m_GuildName)
};

// Has the fields of GuildSuccessfulCreated in the opposite order, so the two layouts are not
// interchangeable.
struct GuildMemberInvite : Packet<4025> {
    NullableString m_GuildName;
    std::uint32_t m_PlayerID = 0;
    PACKET_FIELDS(GuildMemberInvite, m_GuildName, m_PlayerID)
};

// Carries no target, so it can only address the server at the other end of the link.
struct DoTheSeppuku : Packet<4027> {
    PACKET_FIELDS(DoTheSeppuku)
};

struct SendBuyedShopServices : Packet<4028> {
    // Wide enough for every 32-bit character id used by the other packets, signed or unsigned.
    std::int64_t m_CharacterId = 0;
    NullableArray<std::int32_t> m_BuyedShopServices;
    PACKET_FIELDS(SendBuyedShopServices, m_CharacterId, m_BuyedShopServices)
};

struct TovraCoinAmountResponseServer : Packet<4029> {
    std::int64_t m_TovraCoinAmount = 0;
    // Tells the map server whose balance this is; TovraCoinAmountResponseClient has no such field.
    std::int32_t m_AccountId = 0;
    bool m_Error = false;
    NullableString m_ErrorMsg;
    PACKET_FIELDS(TovraCoinAmountResponseServer, m_TovraCoinAmount, m_AccountId, m_Error, m_ErrorMsg)
};

struct ResponseBuyShopServer : Packet<4030> {
    eBuyOpStatus m_BuyOpStatus = eBuyOpStatus::Success;
    std::int32_t m_ServerTraductionKey = 0;
    std::int64_t m_RemainingTovraCoinAmount = 0;
    // Says which character the result belongs to, since the link does not. The rest matches
    // ResponseBuyShopClient, apart from the name of the text key.
    std::int32_t m_CharacterId = 0;
    NullableArray<ShopOrder> m_BuyedInfo;
    PACKET_FIELDS(ResponseBuyShopServer, m_BuyOpStatus, m_ServerTraductionKey, m_RemainingTovraCoinAmount,
                  m_CharacterId, m_BuyedInfo)
};

struct TovraAddDiamonds : Packet<4031> {
    std::int32_t m_AccountId = 0;
    // Unsigned, so the packet cannot express a deduction.
    std::uint32_t m_Nb = 0;
    PACKET_FIELDS(TovraAddDiamonds, m_AccountId, m_Nb)
};

}  // namespace ebrin
