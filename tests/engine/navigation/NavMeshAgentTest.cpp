/*
 * Drives the navigation component inside a running world, where spawned objects supply agents,
 * ground and obstacle. Frames run between a change and its check, so that the mesh and the agents
 * can take the change up first.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "tests/support/OpenGround.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

using NavMeshAgentTest = WorldTest;

TEST_F(NavMeshAgentTest, CarriesItsObjectAroundAnObstacleWhileThatCarves) {
    const auto early = Spawn<NavMeshAgent>();
    EXPECT_FALSE(early->IsOnNavMesh());
    AddOpenGround();
    const auto agent = Spawn(R"(<object position="-5 0"><NavMeshAgent/></object>)")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->IsOnNavMesh());

    const auto gate = Spawn(R"(<object position="2 0" rotation="0 0 90" scale="2 1">
                                 <NavMeshObstacle size="5 1"/>
                               </object>)");
    RunFrames();
    EXPECT_TRUE(early->IsOnNavMesh());
    agent->SetDestination({5, 0});
    // A 5 by 1 box scaled by 2 and 1 and turned by 90 degrees covers y -5 to 5 at x 2. The way
    // round an end is over 13 long, against 10 straight through.
    EXPECT_GT(agent->RemainingDistance(), 13);

    gate->GetComponent<NavMeshObstacle>()->m_Carve = false;
    RunFrames();
    EXPECT_LT(agent->RemainingDistance(), 10);
    RunFor(3);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LT(glm::distance(agent->Object().Position2D(), Vec2(5, 0)), 0.01f);

    // Moving the object from outside has to carry the agent along, not be overwritten by its old
    // place.
    agent->Object().SetPosition(Vec2(20, 20));
    RunFrames();
    EXPECT_LT(glm::distance(agent->Position(), Vec2(20, 20)), 0.01f);
}

}  // namespace
}  // namespace ebrin
