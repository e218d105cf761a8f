/*
 * Defines the packets that the lobby sends to the client, with ids from 2000 to 2084. The
 * constructor of LobbyNetworkManager registers a handler for each of them, and a new type needs
 * one too, or Dispatch only logs its id. Queue packets name their queue in m_LFGType, which
 * selects the signals that are emitted. The packets have no character or account id for the
 * receiver, since the link already belongs to one client.
 */
#pragma once

#include "foundation/records/Account.h"
#include "foundation/records/BoutiqueItem.h"
#include "foundation/records/Look.h"
#include "foundation/records/Social.h"
#include "net/lobby/packets/Packet.h"

namespace ebrin {

struct ErrorMsg : Packet<2000> {
    NullableString text;
    // When set, the popup leads to the login window. The handler for this packet does not itself
    // close the link.
    bool causesDisconnect = false;
    PACKET_FIELDS(ErrorMsg, text, causesDisconnect)
};

/// The arrays are parallel.
struct CharactersAvailableMsg : Packet<2001> {
    // The handler tests this array for emptiness, so the ids must be filled in even where the
    // names are present.
    NullableArray<std::int32_t> m_CharactersId;
    NullableArray<NullableString> m_CharacterNames;
    NullableArray<PhysicalCharacteristic> m_PhysicalCharacteristic;
    // The outer array has one entry for each character, the inner one that character's visible
    // items.
    NullableArray<NullableArray<ItemVisualInformation>> m_EquipementVisuals;
    PACKET_FIELDS(CharactersAvailableMsg, m_CharactersId, m_CharacterNames, m_PhysicalCharacteristic,
                  m_EquipementVisuals)
};

struct SwitchServerMsg : Packet<2002> {
    // Holds the address, port, token and map id with which the map client is started.
    ServerDefinition m_ServerDefinition;
    PACKET_FIELDS(SwitchServerMsg, m_ServerDefinition)
};

/// `m_LFGType`, here and below, is an eLFGType. The timer is in milliseconds.
struct InviteLFGGroup : Packet<2003> {
    std::uint32_t m_MapId = 0;
    std::uint8_t m_LFGType = 0;
    // A value of 30000 gives the player 30 seconds.
    std::int32_t m_Timer = 0;
    std::uint8_t m_Difficulty = 0;
    PACKET_FIELDS(InviteLFGGroup, m_MapId, m_LFGType, m_Timer, m_Difficulty)
};

/// Withdraws the invitation.
struct UInviteLFGGroup : Packet<2004> {
    std::uint32_t m_MapId = 0;
    PACKET_FIELDS(UInviteLFGGroup, m_MapId)
};

struct CharactersCreationMsg : Packet<2005> {
    // The same kind of list as in SendBaseEquipements. The packet id alone decides whether the
    // window opens at the name step or only takes the looks.
    NullableArray<ItemVisualInformation> m_BaseEquipmentForCreation;
    PACKET_FIELDS(CharactersCreationMsg, m_BaseEquipmentForCreation)
};

/// One race for each member of the queue.
struct GroupLFGBuildedPopup : Packet<2006> {
    NullableArray<std::int8_t> m_Players;
    std::uint8_t m_LFGType = 0;
    PACKET_FIELDS(GroupLFGBuildedPopup, m_Players, m_LFGType)
};

/// One race for each member who has accepted.
struct GroupLFGAssemblyPopup : Packet<2007> {
    std::uint8_t m_LFGType = 0;
    // Races repeat: two accepted members of race 3 give {3, 3}, so the length is the number who
    // accepted.
    NullableArray<std::int8_t> m_PlayersAccept;
    std::uint8_t m_TotalPlayerNeeded = 0;
    std::int32_t m_InvitationTime = 0;
    PACKET_FIELDS(GroupLFGAssemblyPopup, m_LFGType, m_PlayersAccept, m_TotalPlayerNeeded, m_InvitationTime)
};

struct RemoveFromLFG : Packet<2008> {
    std::uint8_t m_LFGType = 0;
    PACKET_FIELDS(RemoveFromLFG, m_LFGType)
};

struct StartingLFG : Packet<2009> {
    std::uint8_t m_LFGType = 0;
    PACKET_FIELDS(StartingLFG, m_LFGType)
};

struct InvitePlayerToGroup : Packet<2010> {
    // The only detail of the invitation; the answer, PlayerInviteMsgAnswer, does not repeat it.
    NullableString m_CharacterName;
    PACKET_FIELDS(InvitePlayerToGroup, m_CharacterName)
};

struct RegisterGuestHash : Packet<2011> {
    // Kept in m_Login and in the login cache, so a guest can return to the same account.
    NullableString m_Hash;
    PACKET_FIELDS(RegisterGuestHash, m_Hash)
};

struct RegisterResponse : Packet<2012> {
    static constexpr std::uint8_t kRefused = 0;
    static constexpr std::uint8_t kAccepted = 1;

    // Starts as kRefused, so a response that was never filled in counts as a refusal. Values other
    // than the two constants are ignored by the handler.
    std::uint8_t m_ResponseID = 0;
    // Read only when the registration is refused.
    NullableString m_Error;
    PACKET_FIELDS(RegisterResponse, m_ResponseID, m_Error)
};

struct KickPlayerFromEverything : Packet<2050> {
    // Empty means no popup: the client goes straight to the login window.
    NullableString m_Reason;
    PACKET_FIELDS(KickPlayerFromEverything, m_Reason)
};

struct WaitToConnect : Packet<2051> {
    // True disables the buttons of the login and character windows, and false enables them again.
    bool m_Waiting = false;
    PACKET_FIELDS(WaitToConnect, m_Waiting)
};

struct ManageUI : Packet<2060> {
    std::int32_t m_UIID = 0;
    bool m_OpenUI = false;
    NullableString m_Text;
    PACKET_FIELDS(ManageUI, m_UIID, m_OpenUI, m_Text)
};

struct UpdateFriend : Packet<2061> {
    NullableArray<FriendStruct> m_FriendList;
    PACKET_FIELDS(UpdateFriend, m_FriendList)
};

struct SendBaseEquipements : Packet<2070> {
    NullableArray<ItemVisualInformation> m_BaseEquipment;
    PACKET_FIELDS(SendBaseEquipements, m_BaseEquipment)
};

struct HairdresserContentDelivery : Packet<2081> {
    std::int32_t m_CreationMode = 0;
    // When true, the window takes the offers but not m_CreationMode, and does not open.
    bool m_IsRefresh = false;
    NullableArray<NetworkFaceCustomElement> m_FaceElements;
    NullableArray<NetworkHairCustomElement> m_HairElements;
    NullableArray<NetworkSwapColorCustomElement> m_SwapColorFurElements;
    PACKET_FIELDS(HairdresserContentDelivery, m_CreationMode, m_IsRefresh, m_FaceElements, m_HairElements,
                  m_SwapColorFurElements)
};

/// The change is accepted.
struct HairdresserValidation : Packet<2082> {
    // Needs no fields, because the character window still holds the previewed look and the new
    // name.
    PACKET_FIELDS(HairdresserValidation)
};

struct ResponseBuyShopClient : Packet<2083> {
    // Starts as Success, so a sender has to set the status explicitly on failure.
    eBuyOpStatus m_BuyOpStatus = eBuyOpStatus::Success;
    std::int32_t m_ClientTraductionKey = 0;
    // The balance after the purchase, so the window can show it without asking again.
    std::int64_t m_RemainingTovraCoinAmount = 0;
    NullableArray<ShopOrder> m_BuyedInfo;
    PACKET_FIELDS(ResponseBuyShopClient, m_BuyOpStatus, m_ClientTraductionKey, m_RemainingTovraCoinAmount, m_BuyedInfo)
};

struct TovraCoinAmountResponseClient : Packet<2084> {
    std::int64_t m_TovraCoinAmount = 0;
    // When set, the window keeps a balance of 0, whatever m_TovraCoinAmount holds.
    bool m_Error = false;
    NullableString m_ErrorMsg;
    PACKET_FIELDS(TovraCoinAmountResponseClient, m_TovraCoinAmount, m_Error, m_ErrorMsg)
};

}  // namespace ebrin
