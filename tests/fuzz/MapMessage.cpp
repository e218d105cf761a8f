#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/net/link/NetworkClient.h"
#include "engine/net/link/NetworkServer.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "foundation/records/Aura.h"
#include "foundation/records/Gossip.h"
#include "foundation/records/Party.h"
#include "foundation/records/Prices.h"
#include "foundation/records/Quest.h"
#include "net/contract/PlayerCalls.h"
#include "net/contract/PlayerCommands.h"

namespace ebrin {
namespace {

/// Has the deepest records of the link as its state and in its calls.
class Target : public NetworkBehaviour, public PlayerCommands, public PlayerCalls {
public:
    COMPONENT(Target, NetworkBehaviour)

    Target() : PlayerCommands(this), PlayerCalls(this) {}

private:
    void DeclareState(SyncLayout& layout) override {
        layout.Lists(m_Numbers, m_Auras, m_Items, m_Quests);
        layout.Values(m_Rival, m_Gold);
        layout.Values(Hooked{m_Party, [](const Party&) {}});
    }

    SyncList<std::uint32_t> m_Numbers;
    SyncList<Aura> m_Auras;
    SyncList<Item> m_Items;
    SyncList<Quest> m_Quests;
    NetRef m_Rival;
    std::int64_t m_Gold = 0;
    Party m_Party;
};

REGISTER_COMPONENT(Target);

/// Whatever is accepted must be written so that it reads back the same.
template <class T>
void CheckRoundTrip(const T& value) {
    const Bytes written = NetCodec::Encode(value);
    NetworkReader reader(written);
    if (NetCodec::Encode(NetCodec::Read<T>(reader)) != written) std::abort();
}

const Subscription kListeners[] = {
    Subscribe(&PlayerCalls::TargetSendGossip, CheckRoundTrip<NullableArray<GeneralGossipBuild>>),
    Subscribe(&PlayerCalls::TargetUpdateSale, CheckRoundTrip<NullableArray<ItemShop>>),
    Subscribe(&PlayerCommands::CmdCraft, CheckRoundTrip<NullableArray<std::int32_t>>),
};

/// The first byte says how much of a well-formed message goes around the rest, so that the inner readers are reached.
void Feed(ByteView input, NetworkConnection& atClient, NetworkConnection& atServer) {
    const ByteView rest = input.subspan(1);
    const auto state = [&] {
        Bytes framed = NetCodec::Encode(std::uint8_t{1}, NetCodec::Fixed<std::uint32_t>{std::uint32_t(rest.size())});
        framed.insert(framed.end(), rest.begin(), rest.end());
        return framed;
    };
    const auto invocation = [&](std::string_view name) { return Invocation{1, 0, {MethodHash("Player", name)}, rest}; };

    switch (input[0]) {
        case 0: return atClient.Receive(PackMessage(SpawnOrder{2, false, {}, {}, state()}));
        case 1: return atClient.Receive(PackMessage(StateUpdate{1, state()}));
        case 2: return atClient.Receive(PackMessage(CallInvocation{invocation("TargetSendGossip")}));
        case 3: return atClient.Receive(PackMessage(CallInvocation{invocation("TargetUpdateSale")}));
        case 4: return atServer.Receive(PackMessage(CommandInvocation{invocation("CmdCraft")}));
        case 5: return atServer.Receive(rest);
        default: return atClient.Receive(rest);
    }
}

}  // namespace
}  // namespace ebrin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ebrin;
    if (size == 0) return 0;
    Log::SetSink([](Log::Level, std::string_view) {});

    World world;
    const Ref<SceneObject> original = SceneObject::Create("Target");
    original->AddComponent<NetworkIdentity>();
    original->AddComponent<Target>();
    NetworkClient::RegisterTemplate(*original, 0);

    NetworkClient client([](ByteView) {});
    NetworkServer server;
    NetworkConnection& connection =
        server.AddConnection([&](ByteView message) { client.Connection().Receive(message); });
    server.AddPlayer(connection, *original);

    Feed({data, size}, client.Connection(), connection);
    world.Step(Time::kFixedStep);
    return 0;
}
