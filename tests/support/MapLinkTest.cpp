/*
 * Joins a client and a server in one process, with the test standing between them. The server's
 * messages pile up in m_Undelivered until HandOver passes them to the client; the client's
 * messages never reach the server, and its commands are written down as text in m_Commands.
 * Server-side objects are copies kept under an inactive parent, and Announce returns the client's
 * counterpart of one.
 */
#include "tests/support/MapLinkTest.h"

#include "engine/net/NetworkBehaviour.h"
#include "engine/net/sync/RemoteMethod.h"
#include "engine/scene/Template.h"
#include "net/components/Spawnable.h"

namespace ebrin {

MapLinkTest::MapLinkTest()
    : m_Client(std::make_unique<NetworkClient>([this](ByteView message) { RecordCommand(message); })),
      m_ToClient(m_Server.AddConnection(
          [this](ByteView message) { m_Undelivered.emplace_back(message.begin(), message.end()); })),
      m_ServerSides(SceneObject::Create("ServerSides")) {
    // Copies made under an inactive parent stay inactive themselves, so only the client's twins
    // are active in the world. The parent must also survive a scene load, or the server's objects
    // would vanish with the scene.
    m_ServerSides->SetActive(false);
    m_ServerSides->KeepAcrossLoads();
    m_Client->Ready();
}

void MapLinkTest::AsServer(const std::function<void()>& serve) {
    // Network's checks ask for an active server, while the calls still leave through this test's link.
    NetworkServer role;
    role.Activate();
    serve();
}

Ref<SceneObject> MapLinkTest::MakeTemplate(std::string xml) {
    // The counter gives each template a path of its own, such as networked1, so that none is taken
    // for an earlier one.
    const std::string path = "networked" + std::to_string(++m_TemplateCount);
    m_Content->m_Files[path + ".xml"] = std::move(xml);
    return std::static_pointer_cast<Template>(m_Content->FindAsset(path))->Root();
}

void MapLinkTest::Unspawn(const Ref<Component>& serverSide) {
    m_Server.Destroy(serverSide->Object());
    Deliver();
}

void MapLinkTest::WriteChanges() {
    for (const Ref<NetworkIdentity>& identity : m_Server.Spawned().All()) m_Server.SendChanges(*identity);
}

void MapLinkTest::HandOver() {
    // Swapped out first, so that messages sent while these are handled wait for the next call.
    for (const Bytes& message : std::exchange(m_Undelivered, {})) m_Client->Connection().Receive(message);
}

void MapLinkTest::SetNetworkTime(double seconds) {
    // A pong that carries the present moment looks as if it had been answered without delay.
    m_Client->Connection().Receive(PackMessage(TimePong{Time::Now(), seconds}));
}

Ref<SceneObject> MapLinkTest::MakeServerSide(const Ref<SceneObject>& original) {
    // The client must know the template before the object is announced, or it couldn't make its
    // own copy.
    NetworkClient::RegisterTemplate(*original, AssetIdOf(*original));
    return Instantiate(original, m_ServerSides);
}

SceneObject& MapLinkTest::Announce(SceneObject& serverSide, bool isLocalPlayer) {
    NetworkIdentity& identity = *serverSide.GetComponent<NetworkIdentity>();
    if (isLocalPlayer) {
        m_Server.AddPlayer(m_ToClient, serverSide);
    } else {
        m_Server.Spawn(serverSide);
        m_Server.AddObserver(identity, m_ToClient);
    }
    // The client goes on seeing the object however far away it is.
    for (const auto& component : serverSide.Components()) component->CancelCalls();
    Deliver();
    // The object exists on the client only after the delivery above; the lookup is used unchecked,
    // so a failed spawn shows up here.
    return m_Client->Spawned().Find(identity.NetId())->Object();
}

// Notes a command as the method's name, followed by its arguments in hex if it has any. Other
// messages, such as Ready, are passed over.
void MapLinkTest::RecordCommand(ByteView message) {
    NetworkReader reader(message);
    if (NetCodec::Read<MessageId>(reader) != kMessageId<CommandInvocation>) return;
    const auto command = NetCodec::Read<CommandInvocation>(reader);
    // An unspawned object lives to the end of its frame, and may still speak.
    const auto sender = m_Client->Spawned().Find(command.m_NetId);
    if (!sender) return;
    const auto senders = sender->Object().GetComponents<NetworkBehaviour>();
    // The index picks the component among the sender's network behaviours, in their order on the
    // object, and the hash picks the method in it.
    const std::string name(senders.at(command.m_ComponentIndex)->FindMethod(command.m_MethodHash.m_Value)->Name());
    m_Commands.push_back(command.m_Arguments.empty() ? name : name + " " + ToHex(command.m_Arguments));
}

}  // namespace ebrin
