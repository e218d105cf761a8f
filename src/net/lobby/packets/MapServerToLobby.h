/*
 * Plain data packets with ids from 3000 to 3025. Each struct hands its id to the Packet base,
 * whose constructor stores it in m_MsgId, and its PACKET_FIELDS line repeats the members in the
 * order they are declared. Nothing here sends or handles a packet: the catalogue in
 * PacketClass.cpp lists each of these types, and an id or a name is resolved through it.
 */
#pragma once

#include "foundation/records/Social.h"
#include "net/lobby/packets/Packet.h"

namespace ebrin {

struct LoginServerMsg : Packet<3000> {
    // Signed and 32 bits wide, while PlayerSwitchMap and SubscribePlayerToBattleGround carry a map
    // id in 16 unsigned bits. The -1 that stands here by default would become 65535 in theirs.
    std::int32_t m_MapID = -1;
    std::uint16_t m_NbPlayer = 0;
    std::uint16_t m_Port = 0;
    std::uint16_t m_MaxPlayer = 0;
    NullableString m_Version;
    NullableString m_BundleVersion;
    PACKET_FIELDS(LoginServerMsg, m_MapID, m_NbPlayer, m_Port, m_MaxPlayer, m_Version, m_BundleVersion)
};

struct AddPlayer : Packet<3001> {
    std::uint32_t m_CharacterID = 0;
    PACKET_FIELDS(AddPlayer, m_CharacterID)
};

struct RemovePlayer : Packet<3002> {
    std::uint32_t m_CharacterID = 0;
    PACKET_FIELDS(RemovePlayer, m_CharacterID)
};

struct PlayerSwitchMap : Packet<3003> {
    std::uint32_t m_CharacterID = 0;
    std::uint16_t m_MapID = 0;
    // Fractions survive here, whereas the entry point in ServerIsReady is made of whole numbers.
    float m_PosX = 0;
    float m_PosY = 0;
    PACKET_FIELDS(PlayerSwitchMap, m_CharacterID, m_MapID, m_PosX, m_PosY)
};

struct BGSpecs : Packet<3004> {
    std::uint16_t m_NbMinPlayer = 0;
    std::uint16_t m_NbMaxPlayer = 0;
    bool m_CanEnterInProgress = false;
    PACKET_FIELDS(BGSpecs, m_NbMinPlayer, m_NbMaxPlayer, m_CanEnterInProgress)
};

struct SubscribePlayerToBattleGround : Packet<3005> {
    std::uint32_t m_CharacterID = 0;
    std::uint16_t m_MapID = 0;
    PACKET_FIELDS(SubscribePlayerToBattleGround, m_CharacterID, m_MapID)
};

struct SetBGState : Packet<3006> {
    std::int8_t m_State = 0;
    PACKET_FIELDS(SetBGState, m_State)
};

struct AddPlayerToken : Packet<3007> {
    NullableString m_Token;
    std::uint32_t m_CharacterID = 0;
    PACKET_FIELDS(AddPlayerToken, m_Token, m_CharacterID)
};

// Carries no token, so the receiver has to find it through the character id that AddPlayerToken
// paired it with.
struct RemovePlayerToken : Packet<3008> {
    std::uint32_t m_CharacterID = 0;
    PACKET_FIELDS(RemovePlayerToken, m_CharacterID)
};

// Ids have gaps: 3009 is skipped before this one, and 3014 is followed by 3021. A new id must be
// unique across the whole catalogue, since a lookup by id stops at the first match.
struct SubscribPlayerToLFG : Packet<3010> {
    std::uint32_t m_CharacterID = 0;
    std::uint8_t m_Difficulty = 0;
    PACKET_FIELDS(SubscribPlayerToLFG, m_CharacterID, m_Difficulty)
};

struct ServerIsReady : Packet<3011> {
    std::int32_t m_EntryPointX = 0;
    std::int32_t m_EntryPointY = 0;
    PACKET_FIELDS(ServerIsReady, m_EntryPointX, m_EntryPointY)
};

struct ChatMessageFromServer : Packet<3012> {
    std::int8_t m_TypeMsg = 0;
    std::uint32_t m_CharacterID = 0;
    NullableString m_TargetName;
    NullableString m_Msg;
    PACKET_FIELDS(ChatMessageFromServer, m_TypeMsg, m_CharacterID, m_TargetName, m_Msg)
};

struct PlayerAddFriend : Packet<3013> {
    std::uint32_t m_CharacterID = 0;
    NullableString m_TargetCharacterName;
    PACKET_FIELDS(PlayerAddFriend, m_CharacterID, m_TargetCharacterName)
};

// The friend is given by id here, but by name in PlayerAddFriend.
struct PlayerRemoveFriend : Packet<3014> {
    std::uint32_t m_CharacterID = 0;
    std::uint32_t m_TargetId = 0;
    PACKET_FIELDS(PlayerRemoveFriend, m_CharacterID, m_TargetId)
};

struct GuildPacket : Packet<3021> {
    // Selects which guild operation the shared fields below serve. The default is a real action,
    // so a sender must set it even when the other fields are filled in.
    eGuildInteraction m_Action = eGuildInteraction::CreateGuild;
    std::uint32_t m_PlayerId = 0;
    NullableString m_String;
    std::uint8_t m_Rank = 0;
    std::int32_t m_Data = 0;
    PACKET_FIELDS(GuildPacket, m_Action, m_PlayerId, m_String, m_Rank, m_Data)
};

struct RequestTovraCoinAmountServer : Packet<3022> {
    std::int32_t m_AccountId = 0;
    PACKET_FIELDS(RequestTovraCoinAmountServer, m_AccountId)
};

struct RequestBuyShopServer : Packet<3023> {
    NullableArray<ShopOrder> m_BuyInfo;
    std::int32_t m_CharacterId = 0;
    PACKET_FIELDS(RequestBuyShopServer, m_BuyInfo, m_CharacterId)
};

struct AddTovraCoinToAccount : Packet<3024> {
    // Signed, unlike the m_CharacterID of the other packets: an id above 2147483647 would turn
    // negative here.
    std::int32_t m_CharacterId = 0;
    std::int32_t m_Points = 0;
    NullableString m_Reason;
    PACKET_FIELDS(AddTovraCoinToAccount, m_CharacterId, m_Points, m_Reason)
};

struct UpdatePlayerLevel : Packet<3025> {
    std::uint32_t m_CharacterID = 0;
    std::uint16_t m_Level = 0;
    PACKET_FIELDS(UpdatePlayerLevel, m_CharacterID, m_Level)
};

}  // namespace ebrin
