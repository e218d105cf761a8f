/*
 * Defines the packets that the client sends to the lobby, with ids from 1000 to 1036. They are
 * plain data: the template argument of Packet is the id, and PACKET_FIELDS lists the fields in
 * their order of declaration, so a new field has to be added in both places. Most carry no sender.
 * Members have defaults, so a sender fills in just what differs.
 */
#pragma once

#include "foundation/records/Look.h"
#include "net/lobby/packets/Packet.h"

namespace ebrin {

/// An external sign-in puts its token in place of the password.
struct LoginMsg : Packet<1000> {
    // Belongs to the type and not to the message, so PACKET_FIELDS leaves it out.
    static constexpr std::string_view kGuestAccount = "#GUEST";

    NullableString m_Account;
    NullableString m_PasswordOrGuestHash;
    NullableString m_Version;
    NullableString m_Platform;
    NullableString m_DeviceModel;
    NullableString m_VersionBundle;
    std::uint8_t m_Language = 0;
    // Off by default, like m_IsGoogleAuth, so a sender has to set either flag on purpose.
    bool m_AlreadyOnServer = false;
    bool m_IsGoogleAuth = false;
    PACKET_FIELDS(LoginMsg, m_Account, m_PasswordOrGuestHash, m_Version, m_Platform, m_DeviceModel, m_VersionBundle,
                  m_Language, m_AlreadyOnServer, m_IsGoogleAuth)
};

struct CharacterSelectMsg : Packet<1001> {
    // A place in the list of CharactersAvailableMsg, counted from 0, and not a character id.
    std::int32_t m_Index = 0;
    PACKET_FIELDS(CharacterSelectMsg, m_Index)
};

struct CharacterDeleteMsg : Packet<1002> {
    std::int32_t m_Index = 0;
    PACKET_FIELDS(CharacterDeleteMsg, m_Index)
};

struct CharacterCreateMsg : Packet<1003> {
    NullableString m_Name;
    PhysicalCharacteristic m_PhysicalCharacteristic;
    PACKET_FIELDS(CharacterCreateMsg, m_Name, m_PhysicalCharacteristic)
};

struct PlayerEnterInGame : Packet<1004> {
    std::uint32_t m_CharacterID = 0;
    PACKET_FIELDS(PlayerEnterInGame, m_CharacterID)
};

/// Invites a character to the party, or leaves it.
struct PlayerInviteMsg : Packet<1010> {
    std::uint32_t m_CharacterID = 0;
    // Chooses between the two meanings; the default, false, invites.
    bool m_LeavingGroup = false;
    PACKET_FIELDS(PlayerInviteMsg, m_CharacterID, m_LeavingGroup)
};

// Names neither the inviter nor the party, so the receiver has to remember which invitation is
// open.
struct PlayerInviteMsgAnswer : Packet<1011> {
    bool m_Answer = false;
    PACKET_FIELDS(PlayerInviteMsgAnswer, m_Answer)
};

/// The client has been told to switch map servers.
struct ClientConfirmLogin : Packet<1012> {
    PACKET_FIELDS(ClientConfirmLogin)
};

struct ClientAnswerLFGInvite : Packet<1013> {
    bool m_Accept = false;
    std::uint32_t m_CharacterID = 0;
    // Signed, while m_MapId in InviteLFGGroup is unsigned, so a map id taken from the invitation
    // is converted.
    std::int32_t m_MapID = 0;
    PACKET_FIELDS(ClientAnswerLFGInvite, m_Accept, m_CharacterID, m_MapID)
};

struct ClientLeaveLFG : Packet<1014> {
    std::int32_t m_MapID = 0;
    PACKET_FIELDS(ClientLeaveLFG, m_MapID)
};

// Shares the names of its client details with LoginMsg, so that one template over the request type
// can fill either. Renaming a field in one of them breaks that.
struct RegisterMsg : Packet<1015> {
    NullableString m_Account;
    NullableString m_Password;
    std::uint8_t m_Language = 0;
    bool m_Newsletter = false;
    NullableString m_Version;
    NullableString m_Platform;
    NullableString m_DeviceModel;
    NullableString m_VersionBundle;
    bool m_AlreadyOnServer = false;
    PACKET_FIELDS(RegisterMsg, m_Account, m_Password, m_Language, m_Newsletter, m_Version, m_Platform, m_DeviceModel,
                  m_VersionBundle, m_AlreadyOnServer)
};

struct ChatMessageMsg : Packet<1020> {
    std::int8_t m_TypeMsg = 0;
    // The target is given by name; no character id travels with the message.
    NullableString m_TargetName;
    NullableString m_Msg;
    PACKET_FIELDS(ChatMessageMsg, m_TypeMsg, m_TargetName, m_Msg)
};

/// Asks to create a character.
struct RaceChooseMsg : Packet<1030> {
    std::int32_t m_Dummy = 0;
    PACKET_FIELDS(RaceChooseMsg, m_Dummy)
};

struct GetBaseEquipements : Packet<1031> {
    NullableArray<ItemVisualInformation> m_BaseEquipement;
    PACKET_FIELDS(GetBaseEquipements, m_BaseEquipement)
};

/// The name is empty when it stays the same.
struct HairdresserPacket : Packet<1032> {
    PhysicalCharacteristic m_Charac;
    // Unsigned here but signed in RequestHairdresserContent, although both are 32 bits wide.
    std::uint32_t m_PlayerId = 0;
    NullableString m_PlayerName;
    PACKET_FIELDS(HairdresserPacket, m_Charac, m_PlayerId, m_PlayerName)
};

struct RequestHairdresserContent : Packet<1033> {
    std::int32_t m_CharacterId = 0;
    std::int32_t m_CreationMode = 0;
    PACKET_FIELDS(RequestHairdresserContent, m_CharacterId, m_CreationMode)
};

struct RequestTovraCoinAmountClient : Packet<1035> {
    std::int32_t m_AccountId = 0;
    PACKET_FIELDS(RequestTovraCoinAmountClient, m_AccountId)
};

struct RequestBuyShopClient : Packet<1036> {
    // One request can hold several orders, while ResponseBuyShopClient gives a single status for
    // the purchase.
    NullableArray<ShopOrder> m_BuyInfo;
    PACKET_FIELDS(RequestBuyShopClient, m_BuyInfo)
};

}  // namespace ebrin
