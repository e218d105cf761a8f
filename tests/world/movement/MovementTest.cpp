/*
 * Tests how agents move on the client and what the owner reports back. Tell feeds a hand-written
 * state straight into a movement component, without the server twin, which lets a test choose
 * late, distant or malformed updates. Other tests drive the agent or the joystick and count the
 * commands sent through CountSent. The remaining ones look at the navigation mesh and waypoints,
 * where a request that cannot be met leaves position or path as it was.
 */
#include "engine/net/wire/NetCodec.h"
#include "foundation/controls/Controls.h"
#include "tests/support/TestLog.h"
#include "tests/support/WalkingTest.h"
#include "world/movement/NetworkNavMeshAgent2D.h"
#include "world/movement/NetworkNavMeshAgentRubberbanding2D.h"
#include "world/navigation/NavMesh2D.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/navigation/Waypoints.h"

namespace ebrin {
namespace {

class MovementSync : public WalkingTest {
protected:
    using Creature = NetworkNavMeshAgent2D;
    using Character = NetworkNavMeshAgentRubberbanding2D;

    // The values are written in the order given and read back as an update, not as a first state.
    // Their types and order must match what the receiver reads, which is why speeds are written as
    // 3.0f and not 3.
    template <class Receiver, class... Values>
    static void Tell(const Entity& entity, Values... values) {
        NetworkWriter writer;
        NetCodec::Write(writer, values...);
        NetworkReader reader(writer.Written());
        entity.Object().GetComponent<Receiver>()->ReadSyncState(reader, false);
    }

    // Takes the whole command log, so commands with other beginnings are lost too. Count one kind
    // per stretch of time.
    int CountSent(std::string_view start) {
        const auto sent = [&](const std::string& command) { return command.starts_with(start); };
        return static_cast<int>(std::ranges::count_if(TakeCommands(), sent));
    }
};

TEST_F(MovementSync, OthersGlideAtOnePaceThoughTheirUpdatesComeUnevenly) {
    const Ref<Player> other = SpawnOtherPlayer(2).m_Client;
    const Ref<Dummy> monster = SpawnDummy().m_Client;
    constexpr float kStride = 3 * kFrame;
    int frame = 0;
    for (int update = 0; update < 30; ++update) {
        // Each tells of a moment five frames after the last one's, and is up to two frames late.
        const Vec2 there((update + 1) * 5 * kStride, 0);
        Tell<Character>(*other, there, 3.0f, false);
        // With true, a destination and one more number follow the speed; with false, a velocity
        // follows alone.
        Tell<Creature>(*monster, there, 3.0f, true, Vec2(40, 0), 0.0f);
        // The updates end at frames 5, 11, 17, 20 and so on, giving gaps of 6, 6 and 3 frames,
        // while the position must still advance by one stride a frame.
        for (; frame < (update + 1) * 5 + update % 3; ++frame) {
            const Vec2 before(other->Position().x, monster->Position().x);
            RunFrames();
            // The first four updates are left out of the check while the glide settles.
            if (update < 4) continue;
            ASSERT_NEAR(other->Position().x - before[0], kStride, 0.002f) << frame;
            ASSERT_NEAR(monster->Position().x - before[1], kStride, 0.002f) << frame;
        }
    }
}

TEST_F(MovementSync, TheOwnerIsMovedOnlyFromFarAwayOrUnderTheServersControl) {
    const Ref<Player> hero = SpawnHero().m_Client;
    Tell<Character>(*hero, Vec2(6, 0), 3.0f, false);
    RunFor(0.5);
    EXPECT_NEAR(hero->Position().x, 0, 0.01f);
    // At 6 units the owner keeps its own place; at 6.1 it is moved at once, before any frame runs.
    // The true flag further down moves it even over 0.9 units.
    Tell<Character>(*hero, Vec2(6.1f, 0), 3.0f, false);
    EXPECT_NEAR(hero->Position().x, 6.1f, 0.01f);
    Tell<Character>(*hero, Vec2(7, 0), 3.0f, true);
    RunFor(0.5);
    EXPECT_NEAR(hero->Position().x, 7, 0.01f);
}

TEST_F(MovementSync, AVelocityLastsUntilTheNextStateAndNonsenseIsIgnored) {
    const Ref<Dummy> monster = SpawnDummy().m_Client;
    Tell<Creature>(*monster, Vec2(), 3.0f, false, Vec2(0, 2));
    RunFor(1);
    // One second at velocity 2 leads to y = 2, and this state's zero velocity must hold it there
    // for the next second.
    Tell<Creature>(*monster, Vec2(0, 2), 3.0f, false, Vec2());
    RunFor(1);
    EXPECT_NEAR(monster->Position().y, 2, 0.05f);

    const Vec2 bad(NAN, INFINITY);
    Tell<Creature>(*monster, bad, NAN, true, bad, NAN);
    Tell<Creature>(*monster, bad, -1.0f, false, bad);
    // The target is off the mesh and the facing is unusable, so neither place nor facing may
    // change.
    monster->m_Agent->Warp({500, 0}, bad);
    RunFor(1);
    EXPECT_NEAR(monster->Position().y, 2, 0.05f);
    EXPECT_EQ(monster->m_Agent->m_Direction, Vec2(0, 1));
    EXPECT_EQ(monster->speed(), 3);
}

TEST_F(MovementSync, APlayersStateIsDroppedOffTheMesh) {
    const Ref<Player> other =
        SpawnOtherPlayer(2, [](Player& player) { player.Object().SetPosition(Vec2(90, 0)); }).m_Client;
    // The whole state is dropped along with its position, so speed stays 3 and does not become 5.
    Tell<Character>(*other, Vec2(), 5.0f, false);
    EXPECT_EQ(other->speed(), 3);
    EXPECT_GT(TestLog::Count("agent not on NavMesh"), 0);
}

TEST_F(MovementSync, ThePlaceIsReportedAlwaysAndTheFacingOnceAfterAStop) {
    auto [server, hero] = SpawnHero();
    RunFor(1);
    // The hero stands still for this second and its place is reported all the same.
    EXPECT_NEAR(CountSent("CmdMoved"), 9, 1);

    // Both walks go left. The first stop reports the new facing; the second ends with the facing
    // already reported and sends nothing.
    for (const int reports : {1, 0}) {
        Controls::m_JoystickDirection = {-1, 0};
        RunFor(0.5);
        EXPECT_EQ(CountSent("CmdDirection"), 0);
        Controls::m_JoystickDirection = {};
        RunFor(0.5);
        EXPECT_EQ(CountSent("CmdDirection 000080bf"), reports);
    }

    server->RpcWarped({10, 10}, {0, 1});
    Deliver();
    RunFrames(3);
    EXPECT_NEAR(hero->GetDistance({10, 10}), 0, 0.01f);
    EXPECT_EQ(hero->m_Agent->m_Direction, Vec2(0, 1));
    EXPECT_EQ(CountSent("CmdWarpedDown"), 1);
}

TEST_F(MovementSync, AnObstacleStopsRaysWhileItExists) {
    const Ref<Dummy> monster = SpawnDummy().m_Client;
    const Ref<SceneObject> crate =
        Spawn(R"(<object position="5 0"><NavMeshObstacle2D size="2 2" carve="true"/></object>)");
    RunFrames(2);
    // The crate's near side is at 5 - 1 = 4, and the ray ends a little before it.
    EXPECT_NEAR(NavMeshUtils2D::FirstHitOnRayCastNavMesh(*monster->m_Agent, {9, 0}).x, 3.7f, 0.4f);
    EXPECT_FALSE(Utils::CheckPathFromAgent(*monster->m_Agent, {80, 0}));
    crate->Destroy();
    RunFrames(3);
    EXPECT_EQ(NavMeshUtils2D::FirstHitOnRayCastNavMesh(*monster->m_Agent, {9, 0}), Vec2(9, 0));
}

TEST_F(MovementSync, AnAgentFacesWhereItLastWentAndNeverLeavesTheMesh) {
    const Ref<Dummy> monster = SpawnDummy().m_Client;
    NavMeshAgent2D& agent = *monster->m_Agent;
    agent.SetDestination({-3, 0});
    RunFor(2);
    EXPECT_NEAR(monster->Position().x, -3, 0.01f);
    EXPECT_EQ(agent.m_Direction, Vec2(-1, 0)) << "it stops as it went";
    // Once the agent stands still, this facing replaces the one it walked with.
    agent.m_DirectionOnStop = {0, 1};
    RunFrames();
    EXPECT_EQ(agent.m_Direction, Vec2(0, 1));

    agent.Warp({1, 1});
    EXPECT_EQ(agent.m_Direction, Vec2(0, 1));
    // The place is off the mesh and is refused, but the facing given with it is still taken.
    agent.Warp({500, 0}, {1, 0});
    EXPECT_EQ(monster->Position(), Vec2(1, 1));
    EXPECT_EQ(agent.m_Direction, Vec2(1, 0));

    NavMeshPath2D path{{Vec2(7, 7)}};
    // A failed search must leave the caller's path untouched.
    EXPECT_FALSE(agent.CalculatePath({500, 0}, path));
    EXPECT_EQ(path.corners, std::vector{Vec2(7, 7)});
}

TEST_F(MovementSync, WaypointsGoRound) {
    const auto round = Spawn(R"(<object position="10 0"><Waypoints/><EdgeCollider2D points="0 0, 1 0, 2 0"/></object>)")
                           ->GetComponent<Waypoints>();
    // The points lie at x = 10, 11 and 12 in the world. Looking back from the first wraps to the
    // last without moving the current point, so the next one is still 11.
    EXPECT_EQ(round->GetPreviousPointCoord().x, 12);
    for (const float x : {11, 12, 10, 11}) EXPECT_EQ(round->GetNextPointCoord().x, x);
    // Without a collider there are no points, and the answer is the origin.
    EXPECT_EQ(Spawn<Waypoints>()->GetNextPointCoord(), Vec2());
}

}  // namespace
}  // namespace ebrin
