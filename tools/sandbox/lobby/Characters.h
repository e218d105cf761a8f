#pragma once

#include "sandbox/lobby/LobbyServer.h"

namespace ebrin::sandbox {

class Tickets;

/// Listing, creating, deleting and choosing an account's characters.
class Characters : public Topic {
public:
    explicit Characters(Sandbox& sandbox);

    /// What follows a login.
    void SendList(LobbyClient& client);

    /// What a character wears while it is being made. The client asks again for as long as it is empty.
    std::vector<ItemVisualInformation> m_BaseLooks{{.m_ItemVisualId = 1}};

private:
    void Create(LobbyClient& client, const std::string& name, const PhysicalCharacteristic& look);
    void Select(LobbyClient& client, std::int32_t index);
    void Delete(LobbyClient& client, std::int32_t index);
    bool Has(LobbyClient& client, std::int32_t index);
    bool IsRepeat(const LobbyClient& client, std::int16_t packetId);

    Sandbox& m_Sandbox;
    LobbyServer& m_Lobby;
    Accounts& m_Accounts;
    Tickets& m_Tickets;
    bool m_HidesIds = false;
    std::map<ConnectionId, std::map<std::int16_t, double>> m_LastAsked;
};

}  // namespace ebrin::sandbox
