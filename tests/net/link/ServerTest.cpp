/*
 * Runs a map server against clients whose connections just write down what they are sent, and
 * checks who is told what and when. Join adds a client with its player and turns each message into
 * a line such as "spawn 1 mask 7". A test acts on the server's objects, lets time pass and takes
 * the lines out, which empties the inbox for the next step. Ids count up from 1 in the order of
 * spawning, and the mask has one bit for each component whose state is in the message.
 */
#include <gmock/gmock.h>

#include "engine/net/link/NetworkServer.h"
#include "engine/scene/Register.h"
#include "net/components/NetworkBehaviorUtilityInt.h"
#include "net/interest/NetworkProximityCheckerCustom.h"
#include "net/interest/NetworkProximityGridChecker.h"
#include "tests/support/NetworkedProbes.h"
#include "tests/support/TestLog.h"
#include "tests/support/Wire.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

// Lets in as many as m_Turns says and refuses from then on. The count goes on falling below zero,
// so a test opens the gate by setting it, not by adding to it.
class Turnstile : public Component, public ObserverGate {
public:
    COMPONENT(Turnstile, Component)

    bool CanAcceptConnection() override { return m_Turns-- > 0; }

    int m_Turns = 0;
};

REGISTER_COMPONENT(Turnstile);

class MapServerTest : public WorldTest {
protected:
    /// A client, and a line for each message it has been sent.
    struct Peer {
        NetworkConnection* m_Connection = nullptr;
        Ref<Hero> m_Hero;
        std::vector<std::string> m_Inbox;

        std::vector<std::string> Take() { return std::exchange(m_Inbox, {}); }
    };

    static std::string Summary(ByteView message) {
        NetworkReader reader(message);
        switch (NetCodec::Read<MessageId>(reader)) {
            case kMessageId<SpawnOrder>: {
                const auto order = NetCodec::Read<SpawnOrder>(reader);
                return fmt::format("spawn {} mask {}", order.m_NetId, order.m_State[0]);
            }
            case kMessageId<StateUpdate>: {
                const auto update = NetCodec::Read<StateUpdate>(reader);
                return fmt::format("update {} mask {}", update.m_NetId, update.m_State[0]);
            }
            case kMessageId<DestroyOrder>: return fmt::format("destroy {}", reader.ReadPacked32());
            case kMessageId<CallInvocation>: return fmt::format("call {}", reader.ReadPacked32());
            default: return ToHex(message);
        }
    }

    Peer& Join(int realm = 0, std::string xml = kHeroTemplate) {
        Peer& peer = m_Peers.emplace_back();
        peer.m_Connection =
            &m_Server.AddConnection([&peer](ByteView message) { peer.m_Inbox.push_back(Summary(message)); }, realm);
        peer.m_Hero = Spawn(std::move(xml))->GetComponent<Hero>();
        m_Server.AddPlayer(*peer.m_Connection, peer.m_Hero->Object());
        return peer;
    }

    Ref<SceneObject> SpawnAt(Vec2 position, const std::string& components) {
        const Ref<SceneObject> object = Spawn("<object><NetworkIdentity/>" + components + "</object>");
        object->SetPosition(position);
        m_Server.Spawn(*object);
        return object;
    }

    // A deque, because the send function of a connection keeps a reference to its Peer, and later
    // joins must not move it. It stands before the server, which is thus destroyed first and can
    // still write to the inboxes as it goes.
    std::deque<Peer> m_Peers;
    NetworkServer m_Server;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(MapServerTest, EachClientIsToldOnlyWhatIsMeantForIt) {
    Peer& owner = Join();
    Peer& neighbour = Join();
    Peer& stranger = Join(1);
    // Mask 7 against 3: the state of the third component goes to the owner alone. The stranger, in
    // realm 1, is not told of at all.
    EXPECT_THAT(owner.Take(), ElementsAre("spawn 1 mask 7", "spawn 2 mask 3"));
    EXPECT_THAT(neighbour.Take(), ElementsAre("spawn 2 mask 7", "spawn 1 mask 3"));

    owner.m_Hero->Object().GetComponent<NetworkBehaviorUtilityInt>()->m_IntValue = 4;
    owner.m_Hero->TargetWhisper("yours");
    // The change goes out ahead of the call, without waiting for an Update.
    EXPECT_THAT(owner.Take(), ElementsAre("update 1 mask 4", "call 1"));
    EXPECT_THAT(neighbour.Take(), IsEmpty());

    owner.m_Hero->RpcShout("all");
    owner.m_Hero->TargetWhisper.To(neighbour.m_Connection, "theirs");
    m_Server.RemoveConnection(*owner.m_Connection);
    EXPECT_THAT(owner.Take(), ElementsAre("call 1"));
    EXPECT_THAT(neighbour.Take(), ElementsAre("call 1", "call 1", "destroy 1"));
    EXPECT_THAT(stranger.Take(), ElementsAre("spawn 3 mask 7"));
}

TEST_F(MapServerTest, ChangesWaitForTheComponentsInterval) {
    Peer& peer = Join();
    peer.Take();
    peer.m_Hero->m_Health = 9;
    m_Server.Update();
    EXPECT_THAT(peer.Take(), IsEmpty());

    for (int i = 0; i < 2; ++i) {
        RunFor(0.2);
        m_Server.Update();
    }
    EXPECT_THAT(peer.Take(), ElementsAre("update 1 mask 1"));
}

TEST_F(MapServerTest, RunsOnlyAnOwnersCommandsThatFitTheirComponent) {
    Peer& owner = Join();
    Peer& thief = Join();
    std::vector<int> given;
    const Subscription gifts = Subscribe(&Hero::CmdGive, [&](NetRef, std::int32_t amount) { given.push_back(amount); });
    const auto send = [](Peer& from, std::uint32_t component, std::uint32_t hash, std::string_view arguments) {
        from.m_Connection->Receive(PackMessage(CommandInvocation{{1, component, {hash}, Hex(arguments)}}));
    };
    const std::uint32_t give = MethodHash("Hero", "CmdGive");
    for (const char* error : {"has no remote method", "end too early", "RPC RpcShout called on server."}) {
        TestLog::Allow(error);
    }

    // The amounts 1, 2, 3 and 4 are folded to 02, 04, 06 and 08, so the list shows which call got
    // through. Bytes left over after the last argument, FF FF, do not stop a command. The call
    // after these is made on the server itself and runs in place.
    send(thief, 0, give, "00 02");
    send(owner, 1, give, "00 04");
    send(owner, 0, give + 1, "00 06");
    send(owner, 0, give, "00");
    send(owner, 0, MethodHash("Creature", "RpcShout"), "01 00");
    send(owner, 0, give, "00 08 FF FF");
    owner.m_Hero->CmdGive(nullptr, 5);

    EXPECT_THAT(given, ElementsAre(4, 5));
    EXPECT_EQ(owner.m_Hero->m_Story, "create ");
}

TEST_F(MapServerTest, TheGridShowsNeighbouringCellsAndPacesNewcomers) {
    EXPECT_EQ(NetworkProximityGridChecker::ProjectToGrid({34.5f, 11.5f, 0}), Vec2i(2, 0));
    const std::string rule = "<NetworkProximityGridChecker/>";
    Peer& peer = Join(0, "<object><NetworkIdentity/><Hero/><Turnstile/>" + rule + "</object>");
    peer.Take();

    const Ref<SceneObject> diagonal = SpawnAt({23, 23}, rule);
    SpawnAt({46, 0}, rule);
    SpawnAt({46, 23}, rule);
    // Object 2 is one step of 23 away on both axes and is shown at once, although the turnstile
    // stands at 0; 3 and 4 are two steps away.
    EXPECT_THAT(peer.Take(), ElementsAre("spawn 2 mask 1"));

    peer.m_Hero->Object().SetPosition(Vec2(23, 0));
    peer.m_Hero->Object().GetComponent<Turnstile>()->m_Turns = 1;
    RunFor(1.1);
    // Both 3 and 4 are now within reach, but one turn lets one of them in.
    EXPECT_THAT(peer.Take(), ElementsAre("spawn 3 mask 1"));

    diagonal->GetComponent<NetworkProximityGridChecker>()->forceHidden = true;
    peer.m_Hero->Object().GetComponent<NetworkProximityGridChecker>()->forceHidden = true;
    RunFor(1);
    // The player is hidden as well, yet its own client is not told to destroy it.
    EXPECT_THAT(peer.Take(), ElementsAre("destroy 2"));
}

TEST_F(MapServerTest, TheOverlapRuleFindsPlayersByTheirColliders) {
    Peer& peer = Join(0, "<object><NetworkIdentity/><Hero/><object><CircleCollider2D/></object></object>");
    peer.Take();
    const Ref<SceneObject> watched = SpawnAt({20, 0}, R"(<NetworkProximityCheckerCustom visRange="5"/>)");
    RunFor(1.1);
    EXPECT_THAT(peer.Take(), IsEmpty());
    watched->SetPosition(Vec2(4, 0));
    RunFor(1);
    // The collider sits on a child of the player, and a distance of 4 is inside the range of 5
    // where 20 was not.
    EXPECT_THAT(peer.Take(), ElementsAre("spawn 2 mask 1"));

    watched->GetComponent<NetworkProximityCheckerCustom>()->SendTexturesToPlayer({}, *peer.m_Connection);
    RunFor(0.26);
    EXPECT_EQ(NetworkProximityCheckerCustom::QueuedFor(*peer.m_Connection), 2u);
    RunFor(0.26);
    EXPECT_EQ(NetworkProximityCheckerCustom::QueuedFor(*peer.m_Connection), 0u);
}

}  // namespace
}  // namespace ebrin
