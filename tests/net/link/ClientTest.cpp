/*
 * Plays a server's messages into a client and checks the objects, calls and log lines that come of
 * them. Some tests spawn a server object with its client twin, change the server one and let
 * Deliver carry the changes over. Others feed a hand-made message straight into the client's
 * connection, as a server gone wrong might send it. The story kept by the probe shows the order in
 * which its hooks ran.
 */
#include <gmock/gmock.h>

#include "net/components/NetworkBehaviorUtilityInt.h"
#include "net/components/NetworkDisableScript.h"
#include "tests/support/MapLinkTest.h"
#include "tests/support/NetworkedProbes.h"
#include "tests/support/TestLog.h"
#include "tests/support/Wire.h"

namespace ebrin {
namespace {

class MapClientTest : public MapLinkTest {
protected:
    // Writes the state without marking it as sent: a Deliver after it still carries the same
    // changes.
    static std::string BlockOf(NetworkBehaviour& component, bool initialState) {
        NetworkWriter writer;
        component.WriteSyncState(writer, initialState);
        return ToHex(writer.Written());
    }

    void Receive(const auto& message) { m_Client->Connection().Receive(PackMessage(message)); }

    Ref<SceneObject> m_Hero = MakeTemplate(kHeroTemplate);
};

TEST_F(MapClientTest, SpawnsWithTheStateInPlaceBeforeTheObjectStarts) {
    const auto [server, client] = SpawnLocalPlayer<Hero>(m_Hero, [](Hero& hero) {
        hero.m_Health = 300;
        hero.m_Bag.Add(-1);
        hero.SetName("Aria");
        hero.Object().SetPosition(Vec2(3, 4));
    });

    // The health of 300 shows up as F1 3C and the list entry -1 as 01. The name is not among these
    // bytes, though the client has it too.
    EXPECT_EQ(BlockOf(*server, true), ToHex(Hex("00 00  01 01 00  00 F1 3C  00 00 00")));
    EXPECT_EQ(client->m_Story, "create health:1>300 client local ");
    EXPECT_EQ(client->Name(), "Aria");
    EXPECT_EQ(client->Object().Position2D(), Vec2(3, 4));
    EXPECT_EQ(Network::LocalPlayer(), client->Identity());
    EXPECT_EQ(SpawnObject<Hero>(m_Hero).m_Client->m_Story, "create health:1>1 client(after the player) ");
}

TEST_F(MapClientTest, EachClassRepeatsTheWholeMaskBeforeItsOwnChanges) {
    const auto [server, client] = SpawnObject<Hero>(m_Hero);
    server->m_Health = 5;
    server->m_Motto = "";
    server->m_Bag.Add(1);
    server->SetName("Bram");
    // The list comes first with its added 1, written 02. Then 0A marks health and motto together:
    // the class that owns the health writes the mask and 05, and the class that owns the motto
    // writes the same mask again and the empty text, 01 00.
    EXPECT_EQ(BlockOf(*server, false), ToHex(Hex("02 01 00 02  0A 05  0A 01 00")));

    Deliver();
    EXPECT_EQ(client->m_Health, 5u);
    EXPECT_FALSE(client->m_Motto.IsNull());
    EXPECT_THAT(client->m_Bag.Elements(), testing::ElementsAre(1));
    EXPECT_EQ(client->Name(), "Bram");
    EXPECT_EQ(BlockOf(*server, false), "000000");
}

TEST_F(MapClientTest, ValuesThatShareABitTravelTogether) {
    m_Hero->GetComponent<Hero>()->m_SharesBits = true;
    const Ref<Hero> server = SpawnObject<Hero>(m_Hero).m_Server;
    server->m_Motto = "";
    // Just the motto changed, yet the shared bit 02 brings the untouched health, 01, along.
    EXPECT_EQ(BlockOf(*server, false), ToHex(Hex("00  02 01  02 01 00")));
}

TEST_F(MapClientTest, AReferenceLeadsToItsObjectOnlyWhileThatIsSpawned) {
    // The first object gets id 1, so 2 points at one that is not there yet. The reference is
    // looked up at each Get and starts to lead somewhere once the rival is spawned.
    const Ref<Hero> hero = SpawnObject<Hero>(m_Hero, [](Hero& first) { first.m_Rival.m_NetId = 2; }).m_Client;
    EXPECT_FALSE(hero->m_Rival.Get<Hero>());

    const Twins<Hero> rival = SpawnObject<Hero>(m_Hero);
    EXPECT_EQ(hero->m_Rival.Get<Hero>(), rival.m_Client);

    Unspawn(rival.m_Server);
    EXPECT_FALSE(hero->m_Rival.Get<Hero>());
    RunFrames();
    EXPECT_FALSE(rival.m_Client);
}

TEST_F(MapClientTest, ACallArrivesAfterTheChangesMadeBeforeIt) {
    const auto [server, client] = SpawnLocalPlayer<Hero>(m_Hero);
    client->m_Story.clear();
    const Subscription whispers =
        Subscribe(&Hero::TargetWhisper, [](Hero& hero, const std::string& text) { hero.m_Story += text; });

    server->m_Health = 2;
    server->RpcShout("hey");
    server->TargetWhisper("psst");
    Deliver();
    EXPECT_EQ(client->m_Story, "health:1>2 shout:hey psst");
}

TEST_F(MapClientTest, OnlyTheLocalPlayerOfARunningClientSendsCommands) {
    const Ref<Hero> own = SpawnLocalPlayer<Hero>(m_Hero).m_Client;
    const Ref<Hero> other = SpawnObject<Hero>(m_Hero).m_Client;
    own->CmdGive(other, -1);
    other->CmdGive(nullptr, 1);
    // 02 is the id of the other hero and 01 the folded -1. The call made on the other hero is
    // missing, as it was logged and not sent.
    EXPECT_THAT(TakeCommands(), testing::ElementsAre("CmdGive 0201"));
    EXPECT_EQ(TestLog::Count("without authority"), 1);

    TestLog::Allow("Command Function CmdGive called on server without an active client.");
    m_Client.reset();
    own->CmdGive(nullptr, 1);
    EXPECT_EQ(TestLog::Count("without an active client"), 1);
    EXPECT_FALSE(Network::LocalPlayer());
    RunFrames();
    EXPECT_FALSE(own || other);
}

TEST_F(MapClientTest, ABrokenBlockCostsOnlyItsOwnComponent) {
    const Ref<Hero> hero = SpawnLocalPlayer<Hero>(m_Hero).m_Client;
    TestLog::Allow("the bytes end too early");
    // 05 picks components 0 and 2, and each block begins with its length, 3, in four bytes. The
    // first block promises two values and holds one: the 7 is kept, then the bytes run out. Its
    // length still lets the reader find the second block, where 01 is -1.
    Receive(StateUpdate{hero->NetId(), Hex("05  03 00 00 00 00 03 07  03 00 00 00 00 01 01")});

    EXPECT_EQ(hero->m_Mood, 7);
    EXPECT_EQ(hero->m_Health, 1u);
    EXPECT_EQ(hero->Object().GetComponent<NetworkBehaviorUtilityInt>()->m_IntValue, -1);
}

TEST_F(MapClientTest, DropsMessagesThatLeadNowhere) {
    const Ref<Hero> hero = SpawnLocalPlayer<Hero>(m_Hero).m_Client;
    hero->m_Story.clear();
    const std::uint32_t id = hero->NetId();
    const std::uint32_t shout = MethodHash("Creature", "RpcShout");
    const Bytes text = Hex("01 00");
    const std::pair<Bytes, const char*> cases[] = {
        {Hex("01"), "end too early"},
        {Hex("01 02"), "no handler"},
        {PackMessage(CallInvocation{{99, 0, {shout}, text}}), "not spawned"},
        {PackMessage(CallInvocation{{id, 1, {shout}, text}}), "Component 1 of"},
        {PackMessage(CallInvocation{{id, 9, {shout}, text}}), "Component 9 of"},
        {PackMessage(CallInvocation{{id, 0, {shout}, {}}}), "end too early"},
        {PackMessage(CallInvocation{{id, 0, {MethodHash("Hero", "CmdGive")}, text}}), "CmdGive called on client."},
        {PackMessage(StateUpdate{id, Hex("08 00 00 00 00")}), "another template"},
        {PackMessage(StateUpdate{id, Hex("01 FF FF FF FF")}), "end too early"},
        {PackMessage(SpawnOrder{7, false, {0x3001}}), "no template"},
        {PackMessage(SpawnOrder{7, false, {1}, Vec3(NAN)}), "no place"},
        {PackMessage(TimePong{0, INFINITY}), "impossible"},
    };
    for (const auto& [message, complaint] : cases) {
        TestLog::Allow(complaint);
        // Several rows share a complaint, so the count is taken before each message; exactly one
        // more must follow.
        const int before = TestLog::Count(complaint);
        m_Client->Connection().Receive(message);
        EXPECT_EQ(TestLog::Count(complaint), before + 1) << ToHex(message);
    }
    EXPECT_EQ(hero->m_Story, "");
}

TEST_F(MapClientTest, NetworkTimeIsTheServersPlusHalfTheRoundTrip) {
    const double sentAt = Time::Now();
    RunFrames(10);
    Receive(TimePong{sentAt, 500});
    EXPECT_NEAR(Network::RoundTripTime(), 10 * kFrame, 1e-6);
    // The round trip took ten frames, so the server's 500 is taken to be five frames old.
    EXPECT_NEAR(Network::Time(), 500 + 5 * kFrame, 1e-6);
}

TEST_F(MapClientTest, TheServerSwitchesAComponent) {
    const auto [server, client] = SpawnObject<NetworkDisableScript>(MakeTemplate(R"(<object>
        <NetworkIdentity/><NetworkDisableScript m_Script="#lamp:Creature"/><object id="lamp"><Creature/></object></object>)"));
    EXPECT_FALSE(client->m_Script->IsEnabled());
    server->m_Enable = true;
    Deliver();
    EXPECT_TRUE(client->m_Script->IsEnabled());
}

// The id fills the low digits and the kind the top one: 200 is C8, which gives 10C8. In the fourth
// row the first component wins and in the fifth the second, so the order of the components on the
// template does not decide.
TEST_F(MapClientTest, TheLastKindOnATemplateGivesItsAssetId) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"<Hero/>", 1},
        {R"(<Hero m_Kind="AreaTrigger" m_Id="200"/>)", 0x10C8},
        {R"(<Hero m_Kind="InteractableObject" m_Id="1"/><Hero m_Kind="Monster" m_Id="2"/>)", 0x2001},
        {R"(<Hero m_Kind="Monster" m_Id="2"/><Hero m_Kind="Projectile" m_Id="3"/>)", 0x4003},
        {R"(<Hero m_Kind="Mount" m_Id="45056"/>)", 0},
    };
    for (const auto& [components, assetId] : cases) {
        EXPECT_EQ(AssetIdOf(*MakeTemplate(std::string("<object>") + components + "</object>")), assetId) << components;
    }
}

}  // namespace
}  // namespace ebrin
