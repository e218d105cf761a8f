/*
 * Turns a packet id or class name into what it takes to handle that packet at run time: its NRBF
 * type description and a factory. A template expands the list of packet types into rows on first
 * use, and both lookups scan those rows from the start. The rows are not changed afterwards, so
 * pointers to them stay good while the program runs, which AnyPacket needs because it keeps one.
 * The lookups differ on a miss: by id it throws, by name it gives null.
 */
#include "net/lobby/packets/PacketClass.h"

#include <algorithm>

#include "engine/net/nrbf/TypeOf.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "net/lobby/packets/Liveness.h"
#include "net/lobby/packets/LobbyToClient.h"
#include "net/lobby/packets/LobbyToMapServer.h"
#include "net/lobby/packets/MapServerToLobby.h"

namespace ebrin {
namespace {

// Makes one row per type, in argument order. The lambda captures nothing, so it converts to the
// plain function pointer that a row holds. For AddPlayer the row has id 3001 and a factory for a
// fresh AddPlayer.
template <class... Packets>
std::vector<PacketClass> ClassesOf() {
    return {{Packets::kId, &nrbf::TypeOf<Packets>(), []() -> std::shared_ptr<PacketBase> {
                 // PacketBase has no virtual functions, so adding one to a packet would typically
                 // put a table pointer before the base, and a PacketBase address would no longer
                 // be the packet's own.
                 static_assert(!std::is_polymorphic_v<Packets>,
                               "The codec takes a packet and its base to be at one address");
                 return std::make_shared<Packets>();
             }}...};
}

}  // namespace

std::span<const PacketClass> PacketClass::All() {
    // Built at the first call, which the language makes thread-safe, and shared by later ones.
    static const std::vector<PacketClass> classes =
        ClassesOf<LoginMsg, CharacterSelectMsg, CharacterDeleteMsg, CharacterCreateMsg, PlayerEnterInGame,
                  PlayerInviteMsg, PlayerInviteMsgAnswer, ClientConfirmLogin, ClientAnswerLFGInvite, ClientLeaveLFG,
                  RegisterMsg, ChatMessageMsg, RaceChooseMsg, GetBaseEquipements, HairdresserPacket,
                  RequestHairdresserContent, RequestTovraCoinAmountClient, RequestBuyShopClient, ErrorMsg,
                  CharactersAvailableMsg, SwitchServerMsg, InviteLFGGroup, UInviteLFGGroup, CharactersCreationMsg,
                  GroupLFGBuildedPopup, GroupLFGAssemblyPopup, RemoveFromLFG, StartingLFG, InvitePlayerToGroup,
                  RegisterGuestHash, RegisterResponse, KickPlayerFromEverything, WaitToConnect, ManageUI, UpdateFriend,
                  SendBaseEquipements, HairdresserContentDelivery, HairdresserValidation, ResponseBuyShopClient,
                  TovraCoinAmountResponseClient, LoginServerMsg, AddPlayer, RemovePlayer, PlayerSwitchMap, BGSpecs,
                  SubscribePlayerToBattleGround, SetBGState, AddPlayerToken, RemovePlayerToken, SubscribPlayerToLFG,
                  ServerIsReady, ChatMessageFromServer, PlayerAddFriend, PlayerRemoveFriend, GuildPacket,
                  RequestTovraCoinAmountServer, RequestBuyShopServer, AddTovraCoinToAccount, UpdatePlayerLevel,
                  AssignMapServerMsg, NewPlayerEntering, SwitchCharacterMap, KickPlayerFromServer, ServerConnectedMsg,
                  DisconnectPlayer, GroupMembers, KickedFromGroup, InstacianteNewServer, SetDungeonDifficulty,
                  LobbyChatMessageToServer, GuildMemberUpdate, GuildSuccessfulCreated, GuildMemberInvite, DoTheSeppuku,
                  SendBuyedShopServices, TovraCoinAmountResponseServer, ResponseBuyShopServer, TovraAddDiamonds,
                  PingMsg, PongMsg>();
    return classes;
}

// Throws because a miss is a programming error for callers such as ToByte, which passes an id
// fixed at compile time: the type was not added to the list above.
const PacketClass& PacketClass::WithId(std::int16_t id) {
    const auto found = std::ranges::find(All(), id, &PacketClass::m_Id);
    if (found == All().end()) throw std::logic_error("No packet class is listed for the id " + std::to_string(id));
    return *found;
}

// The match is exact, case included. The iterator outlives the temporary span because it points
// into the static vector.
const PacketClass* PacketClass::Named(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &PacketClass::Name);
    return found == All().end() ? nullptr : &*found;
}

std::string_view PacketClass::Name() const {
    return m_Type->m_Name;
}

}  // namespace ebrin
