#pragma once

#include "net/lobby/packets/ClientToLobby.h"
#include "sandbox/lobby/Characters.h"

namespace ebrin::sandbox {

/// Registration, logging in as a guest or with an account, and the ping that goes with it.
class Logins : public Topic {
public:
    explicit Logins(Sandbox& sandbox);

    /// What other topics send to a client that has just logged in.
    std::vector<std::function<void(LobbyClient&)>> m_Greetings;

private:
    void LogIn(LobbyClient& client, const LoginMsg& login);
    Account* Authenticate(const LobbyClient& client, const LoginMsg& login);
    void Register(const LobbyClient& client, const RegisterMsg& form);

    LobbyServer& m_Lobby;
    Accounts& m_Accounts;
    Characters& m_Characters;
};

}  // namespace ebrin::sandbox
