/*
 * Handles the packets that a client may send before it has an account: login, registration and
 * ping. LogIn asks Authenticate for the account, stores it on the client, and then sends the
 * character list and runs the greetings of other topics. Registering just adds an account; the
 * client still has to log in afterwards.
 */
#include "sandbox/lobby/Logins.h"

#include "net/lobby/packets/Liveness.h"
#include "net/lobby/packets/LobbyToClient.h"

namespace ebrin::sandbox {

Logins::Logins(Sandbox& sandbox)
    : m_Lobby(sandbox.Get<LobbyServer>()),
      m_Accounts(sandbox.Get<Accounts>()),
      m_Characters(sandbox.Get<Characters>()) {
    // Without this the lobby server would skip these handlers for a client that has no account
    // yet.
    constexpr auto kAnyone = LobbyServer::From::Anyone;
    m_Lobby.On<LoginMsg>(std::bind_front(&Logins::LogIn, this), kAnyone);
    m_Lobby.On<RegisterMsg>(std::bind_front(&Logins::Register, this), kAnyone);
    m_Lobby.On<PingMsg>([this](LobbyClient& client, const auto&) { m_Lobby.Send(client, PongMsg()); }, kAnyone);
}

void Logins::LogIn(LobbyClient& client, const LoginMsg& login) {
    // A new login drops the earlier choice. If it fails, the account becomes null too, and
    // handlers meant for logged-in clients stop running.
    client.m_Character.reset();
    client.m_Account = Authenticate(client, login);
    if (!client.m_Account) {
        return m_Lobby.Send(client, ErrorMsg{.text = "Wrong account or password.", .causesDisconnect = true});
    }
    // A client that says it is already on a server gets no list, but the greetings still go out.
    if (!login.m_AlreadyOnServer) m_Characters.SendList(client);
    for (const auto& greet : m_Greetings) greet(client);
}

Account* Logins::Authenticate(const LobbyClient& client, const LoginMsg& login) {
    const std::string& secret = login.m_PasswordOrGuestHash;
    if (login.m_Account != LoginMsg::kGuestAccount) {
        Account* account = m_Accounts.Find(login.m_Account);
        return account && account->m_Secret == secret ? account : nullptr;
    }
    if (!secret.empty()) return &m_Accounts.Guest(secret);
    // A guest without a secret gets a new one, sent from here so that it arrives before the
    // character list. Sending it back at the next login asks for the same guest.
    Account& guest = m_Accounts.Guest(NewSecret());
    m_Lobby.Send(client, RegisterGuestHash{.m_Hash = guest.m_Secret});
    return &guest;
}

void Logins::Register(const LobbyClient& client, const RegisterMsg& form) {
    // The response starts as refused, and just the last branch turns it into an acceptance.
    RegisterResponse response{.m_ResponseID = RegisterResponse::kRefused, .m_Error = ""};
    if (form.m_Account.empty() || form.m_Password.empty()) {
        response.m_Error = "An account needs an address and a password.";
    } else if (m_Accounts.Find(form.m_Account)) {
        response.m_Error = "That address already has an account.";
    } else {
        m_Accounts.Add(form.m_Account, form.m_Password);
        response.m_ResponseID = RegisterResponse::kAccepted;
    }
    m_Lobby.Send(client, response);
}

REGISTER_TOPIC(Logins);

}  // namespace ebrin::sandbox
