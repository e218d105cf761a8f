/*
 * Plays the sandbox from the client's end: a ticket is issued directly, redeemed over a loopback
 * socket, and the hero is then moved by the joystick, by commands and by the sandbox's text
 * orders. Everything advances inside Await, which updates the sandbox and feeds its messages to
 * the client, so a test must wait there for whatever the other end has to answer. A map switch is
 * only recorded; the test follows it by entering again with the order's token and port.
 */
#include "engine/navigation/NavigationSystem.h"
#include "engine/net/transport/TcpClient.h"
#include "foundation/controls/Controls.h"
#include "net/contract/MapMessages.h"
#include "net/contract/PlayerCalls.h"
#include "sandbox/map/MapServer.h"
#include "tests/support/WalkingTest.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin::sandbox {
namespace {

/// A client without scenes or windows, on the whole sandbox over a socket and on the real maps' meshes.
class SandboxAdventure : public WalkingTest {
protected:
    SandboxAdventure() {
        for (const auto& original : {m_PlayerTemplate, m_DummyTemplate})
            NetworkClient::RegisterTemplate(*original, AssetIdOf(*original));
        m_Sandbox.StartEveryTopic();
    }
    // The client belongs to a base class and would outlive m_Socket, through which it sends, so it
    // goes first.
    ~SandboxAdventure() override { m_Client.reset(); }

    // Links a new client to the map and returns its player once that has been spawned. A Player&
    // from an earlier call must not be used afterwards, as its client is dropped here.
    Player& Enter(std::int32_t mapId, const std::string& token, int port) {
        m_Client.reset();
        // The objects of the last link go at the end of a frame.
        RunFrames();
        // The client walks on its own copy of the world, so it needs the mesh of the map it is
        // about to enter.
        World::Get<NavigationSystem>().SetMesh(m_Sandbox.Get<Stage>().MeshOf(mapId));
        m_Socket.emplace().Connect(kLoopback, static_cast<std::uint16_t>(port));
        m_Client = std::make_unique<NetworkClient>([this](ByteView message) { m_Socket->Send(message); });
        // There are no scenes to load here, so the order is accepted and ignored.
        m_Client->Connection().RegisterHandler<SceneOrder>([](const SceneOrder&) {});
        // Kept for the test to look at. Entering again doesn't clear it, so a second switch in one
        // test would need a reset first.
        m_Client->Connection().RegisterHandler<SwitchMap>([this](const SwitchMap& order) { m_Switch = order; });
        // Ready and the login below are sent at once, so the socket has to be connected by then.
        EXPECT_TRUE(Await([&] { return m_Socket->IsConnected(); }));
        m_Client->Ready();
        m_Client->AddPlayer(PackMessage(LoginToServer{token}));
        EXPECT_TRUE(Await([] { return static_cast<bool>(Utils::ClientLocalPlayer()); }));
        return *Utils::ClientLocalPlayer();
    }

    // Goes straight to map 1 with a ticket for character 7, without passing through a lobby.
    Player& EnterVillage() {
        const auto server =
            m_Sandbox.Get<Tickets>().Issue({nullptr, std::make_shared<Character>(Character{7, "Ana", {}}), 1});
        return Enter(1, server.m_Token, server.m_Port);
    }

    // Each try updates the sandbox, then handles what has arrived, and only then asks the
    // condition, which thus sees the latest state. Events without a payload carry no message for
    // the client.
    bool Await(const std::function<bool()>& condition) {
        return RunUntil([&] {
            m_Sandbox.Update();
            for (const TransportEvent& event : m_Socket->Poll()) {
                if (!event.m_Payload.empty()) m_Client->Connection().Receive(event.m_Payload);
            }
            return condition();
        });
    }

    // The joystick is released even if the wait fails, since EXPECT_TRUE lets the function go on.
    void WalkUntil(Vec2 direction, const std::function<bool()>& arrived) {
        Controls::m_JoystickDirection = direction;
        EXPECT_TRUE(Await(arrived));
        Controls::m_JoystickDirection = {};
    }

    // The end is fixed when the condition is made, in the game's time.
    void Walk(Vec2 direction, double seconds) {
        WalkUntil(direction, [end = Time::Now() + seconds] { return Time::Now() >= end; });
    }

    // The sandbox moves its own player, and the client's hero follows later, so this waits until
    // the hero is within 0.1 of the place.
    void Teleport(const Player& hero, Vec2 place) {
        m_Sandbox.Execute(fmt::format("player teleport {} {}", place.x, place.y));
        EXPECT_TRUE(Await([&] { return hero.GetDistance(place) < 0.1f; }));
    }

    Sandbox m_Sandbox;
    // Initialised from m_Sandbox, so it has to stay declared below it.
    MapServer& m_Maps = m_Sandbox.Get<MapServer>();
    std::optional<TcpClient> m_Socket;
    std::optional<SwitchMap> m_Switch;
};

TEST_F(SandboxAdventure, APlayerIsStoppedByAWallSlidesAlongItAndWalksThroughAPortal) {
    Player& hero = EnterVillage();
    Teleport(hero, {-1, 8});
    // Upwards from y = 8 for longer than the way takes: the wall ends it near 9.7.
    Walk({0, 1}, 1.2);
    const Vec2 atTheInn = hero.Position();
    EXPECT_NEAR(atTheInn.y, 9.7f, 0.5f);
    // Pushing diagonally into the same wall must lose the upward part and keep the sideways one: y
    // stays within 0.1 while x gains more than 0.8.
    Walk({1, 1}, 0.5);
    EXPECT_NEAR(hero.Position().y, atTheInn.y, 0.1f);
    EXPECT_GT(hero.Position().x, atTheInn.x + 0.8f);
    // The server's player must end up where the client's is, within 0.05.
    EXPECT_TRUE(Await([&] { return m_Maps.Current().As<Player>().GetDistance(hero) < 0.05f; }));

    Teleport(hero, {25, 0});
    Walk({1, 0}, 0.6);
    ASSERT_TRUE(Await([&] { return m_Switch.has_value(); }));
    // The address is not used, as Enter connects to the loopback.
    const auto [token, address, port, mapId] = *m_Switch;
    EXPECT_NEAR(Enter(mapId, token, port).GetDistance({-19, 0}), 0, 0.1f);
    EXPECT_NO_THROW(m_Sandbox.Execute("map is 2"));
}

TEST_F(SandboxAdventure, APlayerSentToTheMapItStandsOnIsOnItOnlyOnceItHasEnteredAgain) {
    EnterVillage();
    m_Sandbox.Execute("map switch 1");
    ASSERT_TRUE(Await([&] { return m_Switch.has_value(); }));
    // The order to switch has been sent, but the player no longer counts as being on map 1 until
    // the new login, even though it is the same map.
    EXPECT_THROW(m_Sandbox.Execute("map is 1"), Refusal);
    const auto [token, address, port, mapId] = *m_Switch;
    Enter(mapId, token, port);
    EXPECT_NO_THROW(m_Sandbox.Execute("map is 1"));
}

TEST_F(SandboxAdventure, APlayerTargetsCastsDiesAndComesBack) {
    Player& hero = EnterVillage();
    // Spawned on the server's side with 100 health, so the 88 expected below stands for 12 points
    // of damage.
    const std::uint32_t foeId = m_Maps
                                    .Spawn<Dummy>(Spawnable::Key{Spawnable::Kind::Monster, 999}, 1, {1, 0},
                                                  [](Dummy& dummy) {
                                                      dummy.m_Health = dummy.m_MaxHealth = 100;
                                                      dummy.m_Faction = ToUnderlying(eFaction::Enemy);
                                                  })
                                    .NetId();
    hero.CmdSetTarget(foeId);
    // The command goes to the server, and both the target and its being attackable have to come
    // back before a skill can be used on it.
    ASSERT_TRUE(Await([&] { return hero.target && hero.m_IsTargetingAttackable; }));

    hero.UseSkill(1, {0, -1});
    hero.UseSkill(4, {0, -1});
    // Waiting for the aura as well as for the idle state makes sure that both skills are over
    // before the foe's health is read.
    ASSERT_TRUE(Await([&] { return hero.HasAura(4) && hero.m_State == EntityState::Idle; }));
    EXPECT_EQ(hero.target->m_Health, 88u);
    const Vec2 towardsTheHero = Normalized(hero.Position() - hero.target->Position());
    EXPECT_TRUE(Await([&] { return glm::distance(hero.target->m_Agent->m_Direction, towardsTheHero) < 0.01f; }))
        << "a creature turns to the blow, so that its push goes away from it";

    m_Sandbox.Execute("player experience 100");
    m_Sandbox.Execute("player hurt 100");
    ASSERT_TRUE(Await([&] { return hero.m_Health < hero.m_MaxHealth; }));
    EXPECT_EQ(hero.m_Level, 2);
    // Of 100 points the guard's aura lets 70 through, counted from full health.
    EXPECT_EQ(hero.m_MaxHealth - hero.m_Health, 70u) << "the guard takes 30 percent";

    // Far more than the hero has left, with or without the guard. Death must also take the aura
    // away.
    m_Sandbox.Execute("player hurt 1000");
    ASSERT_TRUE(Await([&] { return hero.m_State == EntityState::Dead && !hero.HasAura(4); }));
    hero.CmdRespawn();
    // Coming back means standing within 1.5 of the village's point of return, idle and with full
    // health.
    ASSERT_TRUE(Await([&] { return hero.GetDistance({-4, -3}) < 1.5f && hero.m_State == EntityState::Idle; }));
    EXPECT_EQ(hero.m_Health, hero.m_MaxHealth);
}

TEST_F(SandboxAdventure, ATutorialTeleporterOpensOnceItsLessonIsReportedAndKeepsToTheMap) {
    const auto server =
        m_Sandbox.Get<Tickets>().Issue({nullptr, std::make_shared<Character>(Character{8, "Ida", {}}), 4});
    Player& hero = Enter(4, server.m_Token, server.m_Port);
    std::vector<std::int32_t> resumes;
    // Declared after the vector that its callback fills, and so destroyed before it.
    const Subscription heard =
        Subscribe(&PlayerCalls::TargetTutoStep, [&](std::int32_t step) { resumes.push_back(step); });
    m_Sandbox.Execute("tutorial start");
    EXPECT_TRUE(Await([&] { return hero.HasSpell(31) && hero.HasSpell(32); }));

    // Across the gate, or onto the next isle.
    const auto crossTheFirstGate = [&] { WalkUntil({1, 0}, [&] { return hero.Position().x > 9; }); };
    // Short of the gate, so that the hero has to walk into it.
    Teleport(hero, {6.5f, 0});
    crossTheFirstGate();
    EXPECT_LT(hero.Position().x, 12) << "still closed";
    // Out of its reach before it opens: a hero who stood in it, or was sent back across it, would be taken without
    // walking through it.
    WalkUntil({-1, 0}, [&] { return hero.Position().x < 6; });

    // Reports the lesson that the gate waits for; the same walk as before now has another outcome.
    hero.CmdTutoStep(2);
    crossTheFirstGate();
    ASSERT_TRUE(Await([&] { return resumes.size() == 1; }));
    EXPECT_EQ(resumes[0], 0);
    // The walk itself stops soon after x = 9, so a place beyond 20 can only be reached by being
    // carried there.
    EXPECT_GT(hero.Position().x, 20);
    // The teleporter moves the hero within map 4, so no order to switch maps may arrive.
    EXPECT_FALSE(m_Switch.has_value());
}

}  // namespace
}  // namespace ebrin::sandbox
