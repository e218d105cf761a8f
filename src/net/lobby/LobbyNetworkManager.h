#pragma once

#include <map>
#include <optional>

#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"
#include "foundation/records/Account.h"
#include "net/lobby/packets/PacketClass.h"

namespace ebrin {

class NetworkManagerMMO;
struct KickPlayerFromEverything;
struct RegisterGuestHash;
struct RegisterResponse;
struct SwitchServerMsg;

/// The client's side of the lobby link: keeps it up, logs in, hands packets to the windows (see LobbyWindows.h), and
/// starts the map client when the lobby assigns a server.
class LobbyNetworkManager : public Component {
public:
    COMPONENT(LobbyNetworkManager, Component, m_NetworkManager)

    LobbyNetworkManager();

    /// Sends the login, unless the link is down or this process acts as a server.
    void Connect(bool isServer, bool isGuest);
    void RegisterClient(const std::string& email, const std::string& password, bool newsletter) const;

    static void PingSocket();
    static void RequestTovraCoinAmount();
    static void RequestTovraCoinAmountServer(std::int32_t accountId);
    static void SendTryBuyServiceClient(std::vector<ShopOrder> orders);

    static void ShowPopUp(const std::string& message, bool goToLoginUI);
    static void GoToLoginUI();

    /// The login window loads it and keeps it up to date. It is saved with every login.
    LoginDatas m_Login;

    /// An external sign-in: its account name, and its token as the password. Used while the name is set; never saved.
    static inline LoginDatas m_LoginGoogle;
    /// Connect to the test realm.
    static inline bool m_PtrMod = false;
    /// In UTC.
    static inline std::optional<WallClock::TimePoint> m_LastPong;

    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    using DelegatePacketHandler = std::function<void(const AnyPacket&)>;

    template <LobbyPacket P>
    void Handle(std::function<void(const P&)> handler);
    void Dispatch(const AnyPacket& packet);

    void TryToConnectTimer();
    static void TryConnection(std::int32_t triedNumber);
    void OnClientConnected(bool isGuest);
    void OnDisconnected();

    bool IsOnMapServer() const;
    template <class Request>
    void DescribeClient(Request& request) const;

    void OnSwitchServer(const SwitchServerMsg& packet);
    void OnRegisterGuestHash(const RegisterGuestHash& packet);
    void OnRegisterResponse(const RegisterResponse& packet);
    void OnKickPlayerFromEverything(const KickPlayerFromEverything& packet);
    Routine JoinMapServer(ServerDefinition server);

    OptionalRef<NetworkManagerMMO> m_NetworkManager;
    std::map<std::int16_t, DelegatePacketHandler> m_PacketHandler;
    /// An attempt has been made, and the link has not been seen up since.
    bool m_HasBeenDisconnected = true;
    RoutineHandle m_Joining;
};

}  // namespace ebrin
