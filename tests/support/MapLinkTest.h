#pragma once

#include "engine/net/link/NetworkClient.h"
#include "engine/net/link/NetworkServer.h"
#include "tests/support/WorldTest.h"

namespace ebrin {

/// A spawned component at both ends. The server's is on an inactive object: it only holds state and sends calls.
template <class T>
struct Twins {
    Ref<T> m_Server;
    Ref<T> m_Client;
};

/// A world in which this process is a client on a map link without sockets. The test plays the server:
///
///     auto [server, client] = SpawnLocalPlayer<Player>(original, [](Player& player) { player.m_Health = 5; });
///     server->m_Level = 2;
///     server->TargetShowPopUp("Hello");
///     Deliver();
///     EXPECT_EQ(TakeCommands(), ...);
class MapLinkTest : public virtual WorldTest {
protected:
    template <class T>
    using SetUpState = std::function<void(T&)>;

    MapLinkTest();

    /// A template from its source.
    Ref<SceneObject> MakeTemplate(std::string xml);

    /// `setUp` gives the server's component its first state and its object a place.
    template <class T>
    Twins<T> SpawnObject(const Ref<SceneObject>& original, const SetUpState<T>& setUp = {}) {
        return SpawnTwins(original, setUp, false);
    }

    template <class T>
    Twins<T> SpawnLocalPlayer(const Ref<SceneObject>& original, const SetUpState<T>& setUp = {}) {
        return SpawnTwins(original, setUp, true);
    }

    /// The server destroys the object of its component. The client's goes at the end of the next frame.
    void Unspawn(const Ref<Component>& serverSide);

    /// Hands the client the changes and the calls of the server's components.
    void Deliver() {
        WriteChanges();
        HandOver();
    }
    /// The two halves of that, for a benchmark that times the client alone.
    void WriteChanges();
    void HandOver();

    /// The commands sent since the last call: each a name and, after a blank, any arguments in hex.
    std::vector<std::string> TakeCommands() { return std::exchange(m_Commands, {}); }

    void SetNetworkTime(double seconds);

    /// Runs what only a server may do, such as the server's half of a rule that the client holds.
    static void AsServer(const std::function<void()>& serve);

    /// Resetting it ends the link.
    std::unique_ptr<NetworkClient> m_Client;

private:
    template <class T>
    Twins<T> SpawnTwins(const Ref<SceneObject>& original, const SetUpState<T>& setUp, bool isLocalPlayer) {
        const Ref<T> serverSide = MakeServerSide(original)->GetComponent<T>();
        if (setUp) setUp(*serverSide);
        return {serverSide, Announce(serverSide->Object(), isLocalPlayer).template GetComponent<T>()};
    }

    Ref<SceneObject> MakeServerSide(const Ref<SceneObject>& original);
    SceneObject& Announce(SceneObject& serverSide, bool isLocalPlayer);
    void RecordCommand(ByteView message);

    NetworkServer m_Server;
    NetworkConnection& m_ToClient;
    Ref<SceneObject> m_ServerSides;
    std::vector<Bytes> m_Undelivered;
    std::vector<std::string> m_Commands;
    int m_TemplateCount = 0;
};

}  // namespace ebrin
