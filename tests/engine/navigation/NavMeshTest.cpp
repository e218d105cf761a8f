/*
 * Checks path finding, rays, sampling, carving and walking on a small baked field, without a world
 * or components. The fixture puts a walker on a shared mesh at (-5, 0), west of the wall. Tests
 * then either ask the mesh directly or set a goal or velocity on the walker and advance it in
 * fixed steps. Changing the carvings alters the mesh beneath the walker, which has to notice this
 * on its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavWalker.h"

namespace ebrin {
namespace {

constexpr float kStep = 1.0f / 30;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

NavShape Box(Vec2 min, Vec2 max, bool walkable) {
    return {{min, {max.x, min.y}, max, {min.x, max.y}}, walkable};
}

/// A field of 40 x 40 with a wall up its middle that leaves a gap at the top, and an island to the east.
AssetRef<NavMeshData> BakeField() {
    // The wall comes before the ground that covers the same place and still blocks, so the order
    // of shapes does not decide. It covers y -25 to 10 while the ground ends at 20, which leaves y
    // 10 to 20 open. The island starts at x 24, 4 units beyond the ground's edge.
    const NavShape shapes[] = {Box({-1, -25}, {1, 10}, false), Box({-20, -20}, {20, 20}, true),
                               Box({24, 0}, {28, 4}, true)};
    // The round trip through Encode and Decode makes the tests run on data as it is read back, not
    // as it was baked.
    return NavMeshData::Decode(NavMeshData::Bake(shapes, 0.25f)->Encode());
}

class NavMeshTest : public testing::Test {
protected:
    NavMeshTest() { m_Walker.Place(m_Mesh, {-5, 0}); }

    // Advances until the path is used up, checking after each step that the walker still stands on
    // the mesh. The limit of 2000 steps, about 67 seconds of walking, turns an endless walk into a
    // failure. A failed ASSERT leaves this helper only; the calling test goes on.
    void WalkToEnd() {
        for (int step = 0; step < 2000 && m_Walker.HasPath(); ++step) {
            m_Walker.Advance(kStep);
            ASSERT_TRUE(m_Mesh->SamplePosition(m_Walker.Position(), 0.02f));
        }
        ASSERT_FALSE(m_Walker.HasPath());
    }

    std::shared_ptr<NavMesh> m_Mesh = std::make_shared<NavMesh>(BakeField());
    NavWalker m_Walker;
};

TEST_F(NavMeshTest, PathsBendOnlyAroundBlockers) {
    const NavPath around = m_Mesh->FindPath({-15, -15}, {15, -15});
    EXPECT_EQ(around.m_Status, NavPathStatus::Complete);
    ASSERT_GE(around.m_Corners.size(), 4u);
    for (std::size_t i = 1; i + 1 < around.m_Corners.size(); ++i) {
        // The wall's top corners are at (-1, 10) and (1, 10). With a clearance of 0.25 a bend lies
        // near (1.25, 10.25), about 1.27 from (0, 10), so a corner further off than 1.6 would be a
        // needless detour.
        EXPECT_LT(glm::distance(around.m_Corners[i], Vec2(0, 10)), 1.6f);
    }

    // Whole numbers put rays exactly through the corners of tiles.
    for (int i = 0; i < 300; ++i) {
        // Both ends lie west of the wall, where nothing stands between them, so a hit here is a
        // false one.
        const Vec2 from(Random::Int(-19, -2), Random::Int(-19, 19));
        const Vec2 to(Random::Int(-19, -2), Random::Int(-19, 19));
        ASSERT_FALSE(m_Mesh->Raycast(from, to)) << from.x << " " << from.y << " to " << to.x << " " << to.y;
    }

    const NavPath toIsland = m_Mesh->FindPath({10, 2}, {26, 2});
    // The target is on the mesh but cut off, so the path leads to the nearest reachable edge: 20
    // less the clearance of 0.25. A target inside the wall gives no path at all.
    EXPECT_EQ(toIsland.m_Status, NavPathStatus::Partial);
    EXPECT_NEAR(toIsland.m_Corners.back().x, 19.75f, 0.13f);
    EXPECT_EQ(m_Mesh->FindPath({10, 2}, {0, 0}).m_Status, NavPathStatus::Invalid);
}

TEST_F(NavMeshTest, RaysAndSamplesStopAtTheClearance) {
    const auto hit = m_Mesh->Raycast({-5, 0}, {5, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->m_Position.x, -1.25f, 0.13f);
    EXPECT_NEAR(hit->m_Normal.x, -1, 0.01f);

    // The nearest ground is at x -19.75, which is 10.25 away and so just out of reach. The huge
    // radius below must find that same point without overflowing.
    EXPECT_FALSE(m_Mesh->SamplePosition({-30, 0}, 10));
    EXPECT_NEAR(m_Mesh->SamplePosition({-30, 0}, 1e30f).value().m_Position.x, -19.75f, 0.13f);
}

TEST_F(NavMeshTest, AWrittenVelocityLastsOneStepAndSlides) {
    m_Walker.SetVelocity({0, 3});
    m_Walker.Advance(kStep);
    EXPECT_EQ(m_Walker.Velocity(), Vec2(0, 3));
    EXPECT_FALSE(m_Walker.HasPath());
    m_Walker.Advance(kStep);
    EXPECT_EQ(m_Walker.Velocity(), Vec2());
    // One step at speed 3 covers 3 / 30 = 0.1. The second step had no velocity written for it and
    // adds nothing.
    EXPECT_NEAR(m_Walker.Position().y, 0.1f, 1e-4f);

    for (int step = 0; step < 60; ++step) {
        m_Walker.SetVelocity({4, -4});
        m_Walker.Advance(kStep);
    }
    // Sixty steps of 4 / 30 would move the walker 8 along each axis. The wall stops x at -1.25,
    // while y goes on sliding from 0.1 to -7.9.
    EXPECT_NEAR(m_Walker.Position().x, -1.25f, 0.13f);
    EXPECT_NEAR(m_Walker.Position().y, -7.9f, 0.2f);
}

TEST_F(NavMeshTest, AWalkerArrivesAndStopsShortWhenAsked) {
    ASSERT_TRUE(m_Walker.SetDestination({5, 0}));
    // The straight distance is 10, but the way leads over the top of the wall and measures about
    // 24.
    EXPECT_GT(m_Walker.RemainingDistance(), 20);
    WalkToEnd();
    EXPECT_LT(glm::distance(m_Walker.Position(), Vec2(5, 0)), 0.01f);
    m_Walker.Advance(kStep);
    EXPECT_EQ(m_Walker.Velocity(), Vec2());

    m_Walker.m_StoppingDistance = 2;
    m_Walker.SetDestination({15, 0});
    WalkToEnd();
    // The stop comes 2 before the goal at x 15. What remains is then reported as 0, not as the 2
    // left over.
    EXPECT_NEAR(m_Walker.Position().x, 13, 0.01f);
    EXPECT_EQ(m_Walker.RemainingDistance(), 0);
}

TEST_F(NavMeshTest, CarvingsTurnReplanAndHeal) {
    m_Mesh->SetCarvings({{{10, 0}, {8, 1}, 45}});
    // The strip is 8 long, 1 wide and turned by 45 degrees. (12, 2) lies on its axis, 2.8 from the
    // centre and inside the half length of 4; (12, -2) lies as far off across it, well beyond the
    // half width.
    EXPECT_FALSE(m_Mesh->SamplePosition({12, 2}, 0.1f));
    EXPECT_TRUE(m_Mesh->SamplePosition({12, -2}, 0.1f));

    m_Walker.SetDestination({5, 0});
    // The new list replaces the old one, so the strip at (10, 0) heals. This box covers y 9 to 21
    // and closes the gap above the wall, which leaves the walker's goal out of reach.
    m_Mesh->SetCarvings({{{0, 15}, {2, 12}, 0}});
    EXPECT_TRUE(m_Mesh->SamplePosition({12, 2}, 0.1f));
    EXPECT_TRUE(m_Walker.IsPathStale());
    WalkToEnd();
    EXPECT_EQ(m_Walker.PathStatus(), NavPathStatus::Partial);
    EXPECT_LT(m_Walker.Position().x, 0);

    // Carves the ground from under the walker; its next step must put it back onto the mesh.
    m_Mesh->SetCarvings({{m_Walker.Position(), {4, 4}, 0}});
    m_Walker.Advance(kStep);
    EXPECT_TRUE(m_Mesh->SamplePosition(m_Walker.Position(), 0.02f));
}

TEST_F(NavMeshTest, NonsenseFromAPeerChangesNothing) {
    for (float bad : {kNaN, std::numeric_limits<float>::infinity(), 1e30f, -5e5f}) {
        EXPECT_FALSE(m_Walker.Warp({bad, 0}));
        EXPECT_FALSE(m_Walker.SetDestination({0, bad}));
        // A ray towards such a target reports a hit, so it cannot be mistaken for a clear way.
        EXPECT_TRUE(m_Mesh->Raycast({-5, 0}, {bad, bad}));
        m_Walker.SetSpeed(bad);
        m_Walker.SetVelocity({bad, 1});
        m_Mesh->SetCarvings({{{bad, 0}, {1, 1}, 0}});
        m_Walker.Advance(kStep);
    }
    // NaN is unequal to itself, so this also fails if one slipped into the position.
    EXPECT_EQ(m_Walker.Position(), Vec2(-5, 0));
    EXPECT_EQ(m_Walker.Speed(), 3.5f);

    std::string bytes = BakeField()->Encode();
    // A single missing byte at the end is enough for the whole mesh to be refused.
    bytes.pop_back();
    EXPECT_THROW(NavMeshData::Decode(bytes), std::runtime_error);
    EXPECT_THROW(NavMeshData::Bake({}, 0), std::runtime_error);
}

}  // namespace
}  // namespace ebrin
