/*
 * Answers a client's packets about its characters: it lists them, makes and deletes them, and
 * turns a choice into a ticket for a map server. The constructor registers its handlers with the
 * lobby server's default filter, which skips clients that have no account, so the methods below
 * use m_Account without a check. Create and Delete end in SendList, because a client names a
 * character by its position in that list. Select stores the choice on the client and sends the
 * address and token that Tickets issues.
 */
#include "sandbox/lobby/Characters.h"

#include <utility>

#include "net/lobby/packets/ClientToLobby.h"
#include "net/lobby/packets/LobbyToClient.h"
#include "sandbox/lobby/Tickets.h"

namespace ebrin::sandbox {
namespace {

// A packet counts as a repeat when the same connection sent the same id less than this many
// seconds before.
constexpr double kBurstSeconds = 2;

}  // namespace

Characters::Characters(Sandbox& sandbox)
    : m_Sandbox(sandbox),
      m_Lobby(sandbox.Get<LobbyServer>()),
      m_Accounts(sandbox.Get<Accounts>()),
      m_Tickets(sandbox.Get<Tickets>()) {
    m_Lobby.On<GetBaseEquipements>([this](LobbyClient& client, const auto&) {
        if (!IsRepeat(client, GetBaseEquipements::kId))
            m_Lobby.Send(client, SendBaseEquipements{.m_BaseEquipment = m_BaseLooks});
    });
    m_Lobby.On<RaceChooseMsg>([this](LobbyClient& client, const auto&) {
        if (IsRepeat(client, RaceChooseMsg::kId)) return;
        m_Lobby.Send(client, CharactersCreationMsg{.m_BaseEquipmentForCreation = m_BaseLooks});
    });
    m_Lobby.On<CharacterCreateMsg>([this](LobbyClient& client, const CharacterCreateMsg& packet) {
        Create(client, packet.m_Name, packet.m_PhysicalCharacteristic);
    });
    m_Lobby.On<CharacterSelectMsg>([this](LobbyClient& client, const auto& packet) { Select(client, packet.m_Index); });
    m_Lobby.On<CharacterDeleteMsg>([this](LobbyClient& client, const auto& packet) { Delete(client, packet.m_Index); });
    m_Lobby.On<RequestTovraCoinAmountClient>([this](LobbyClient& client, const auto&) {
        m_Lobby.Send(client, TovraCoinAmountResponseClient{.m_TovraCoinAmount = client.m_Account->m_TovraCoins,
                                                           .m_ErrorMsg = ""});
    });
    sandbox.AddCommand("lobby selection on|off", "lists characters without ids, so the client shows its selection step",
                       [this](Arguments& arguments) { m_HidesIds = arguments.Switch(); });
}

void Characters::SendList(LobbyClient& client) {
    // Forgetting the request times lets the first question after a new list be answered at once,
    // even if it was asked a moment ago.
    m_LastAsked.erase(client.m_Connection);
    CharactersAvailableMsg list{
        .m_CharactersId = NullableArray<std::int32_t>::Empty(),
        .m_CharacterNames = NullableArray<NullableString>::Empty(),
        .m_PhysicalCharacteristic = NullableArray<PhysicalCharacteristic>::Empty(),
        .m_EquipementVisuals = NullableArray<NullableArray<ItemVisualInformation>>::Empty(),
    };
    // The arrays run in parallel: entry i of each describes character i. While ids are hidden, the
    // id array stays empty and the others still fill.
    for (const auto& character : client.m_Account->m_Characters) {
        if (!m_HidesIds) list.m_CharactersId.push_back(static_cast<std::int32_t>(character->m_Id));
        list.m_CharacterNames.push_back(character->m_Name);
        list.m_PhysicalCharacteristic.push_back(character->m_Look);
        list.m_EquipementVisuals.push_back(m_BaseLooks);
    }
    m_Lobby.Send(client, list);
}

void Characters::Create(LobbyClient& client, const std::string& name, const PhysicalCharacteristic& look) {
    if (const auto objection = m_Accounts.ObjectionTo(name)) return m_Lobby.Send(client, ErrorMsg{.text = *objection});
    m_Accounts.AddCharacter(*client.m_Account, std::string(Trim(name)), look);
    SendList(client);
}

void Characters::Select(LobbyClient& client, std::int32_t index) {
    if (!Has(client, index)) return;
    client.m_Character = client.m_Account->m_Characters[static_cast<std::size_t>(index)];
    // The ticket leads to the map stored on the character, which the map server updates at each
    // entry.
    const Ticket ticket{client.m_Account, client.m_Character, client.m_Character->m_MapId};
    m_Lobby.Send(client, SwitchServerMsg{.m_ServerDefinition = m_Tickets.Issue(ticket)});
}

void Characters::Delete(LobbyClient& client, std::int32_t index) {
    if (!Has(client, index)) return;
    auto& characters = client.m_Account->m_Characters;
    characters.erase(characters.begin() + index);
    SendList(client);
}

bool Characters::Has(LobbyClient& client, std::int32_t index) {
    // With three characters, 0 to 2 pass, while -1 and 3 get the error. Callers just return on
    // false, as the client has been told.
    if (index >= 0 && index < std::ssize(client.m_Account->m_Characters)) return true;
    m_Lobby.Send(client, ErrorMsg{.text = "There is no such character."});
    return false;
}

/// The character window asks every frame until it is answered, and a second answer would restart its name step.
bool Characters::IsRepeat(const LobbyClient& client, std::int16_t packetId) {
    const double now = m_Sandbox.Now();
    const auto [asked, isFirst] = m_LastAsked[client.m_Connection].try_emplace(packetId, now);
    // The time is renewed even when the answer is withheld, so steady asking stays a repeat: of
    // requests at 0, 1.5 and 3 seconds the last two are dropped, and one at 5.5 is answered.
    return !isFirst && now - std::exchange(asked->second, now) < kBurstSeconds;
}

REGISTER_TOPIC(Characters);

}  // namespace ebrin::sandbox
