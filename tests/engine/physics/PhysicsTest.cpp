/*
 * Covers trigger notices, queries and simple body motion in a world that is stepped by hand. A
 * diary component writes down who enters and leaves its trigger, and taking the text empties it,
 * so each check sees what happened since the last one. Triggers need frames to notice a change,
 * while queries must answer for the shapes as they stand at the moment of the call.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Register.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

using testing::ElementsAre;

class ContactDiary : public Component, public TriggerListener {
public:
    COMPONENT(ContactDiary, Component, m_DestroysVisitors)

    void OnTriggerEnter(Collider2D& other) override {
        m_Entries += "+" + other.Object().Name();
        // Destroys the visitor while its arrival is still being announced, which the physics code
        // has to survive.
        if (m_DestroysVisitors) other.Object().Root()->DestroyNow();
    }
    void OnTriggerExit(Collider2D& other) override { m_Entries += "-" + other.Object().Name(); }

    std::string Take() { return std::exchange(m_Entries, {}); }

    bool m_DestroysVisitors = false;
    std::string m_Entries;
};
REGISTER_COMPONENT(ContactDiary);

std::vector<std::string> NamesOf(const Physics2D::Colliders& colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->Object().Name());
    return names;
}

class PhysicsTest : public WorldTest {
protected:
    // The attributes are pasted into the collider's element, so a test can narrow what the zone
    // touches. The box spans -2 to 2 on both axes.
    Ref<ContactDiary> SpawnZone(const std::string& attributes = "") {
        return Spawn(R"(<object name="zone"><BoxCollider2D size="4 4" isTrigger="true" )" + attributes +
                     "/><ContactDiary/></object>")
            ->GetComponent<ContactDiary>();
    }

    // The aura is a child without a body of its own and depends on the hero's Rigidbody2D to be
    // noticed.
    Ref<SceneObject> SpawnHero() {
        return Spawn(R"(<object name="hero" layer="Player"><Rigidbody2D/><CircleCollider2D/><ContactDiary/>
                          <object name="aura" layer="Aura"><CircleCollider2D radius="3" isTrigger="true"/></object>
                        </object>)");
    }
};

TEST_F(PhysicsTest, TriggersNoticeBodiesThatAppearMoveAndDie) {
    const auto zone = SpawnZone();
    // This circle overlaps the zone's corner, yet neither of the two has a body, so it must not
    // show up in the diary.
    Spawn(R"(<object name="bodiless"><CircleCollider2D/></object>)")->SetPosition(Vec2(-2.4f, -2));
    const auto hero = SpawnHero();
    hero->SetPosition(Vec2(1, 1));
    RunFrames(2);
    EXPECT_EQ(zone->Take(), "+hero+aura");
    EXPECT_EQ(hero->GetComponent<ContactDiary>()->Take(), "+zone");

    // At x 4 the hero's circle of radius 0.5 is clear of the zone's edge at 2, while the aura of
    // radius 3 still reaches x 1.
    hero->SetPosition(Vec2(4, 0));
    RunFrames();
    EXPECT_EQ(zone->Take(), "-hero");
    // With the body gone the aura no longer counts for triggers, though it has not moved.
    hero->GetComponent<Rigidbody2D>()->DestroyNow();
    RunFrames();
    EXPECT_EQ(zone->Take(), "-aura");

    hero->AddComponent<Rigidbody2D>();
    RunFrames();
    hero->DestroyNow();
    // No frame runs after DestroyNow, so the exit has to be announced during the destruction
    // itself.
    EXPECT_EQ(zone->Take(), "+aura-aura");
}

TEST_F(PhysicsTest, AZoneMeetsOnlyItsLayersAndMayDestroyWhatEnters) {
    const auto choosy = SpawnZone(R"(touches="Aura")");
    const auto hero = SpawnHero();
    RunFrames();
    EXPECT_EQ(choosy->Take(), "+aura");

    choosy->Object().DestroyNow();
    const auto deadly = SpawnZone();
    deadly->m_DestroysVisitors = true;
    RunFrames(2);
    EXPECT_FALSE(hero);
    // The hero's root takes the aura with it, so the aura is never announced, but the hero's exit
    // still is.
    EXPECT_EQ(deadly->Take(), "+hero-hero");
}

TEST_F(PhysicsTest, QueriesSeeShapesWhereTheyStandNow) {
    const auto plank = Spawn(R"(<object name="plank" rotation="0 0 45"><BoxCollider2D size="6 0.2"/></object>)");
    const auto orc = Spawn(R"(<object name="orc" layer="Monster" scale="2 2"><CircleCollider2D/></object>)");
    Spawn(R"(<object name="fence" layer="Ignore Raycast"><EdgeCollider2D points="4 -2, 8 0, 4 2"/></object>)");

    // (2, 2) is 2.83 from the centre along the turned plank, within its half length of 3.
    EXPECT_THAT(NamesOf(Physics2D::OverlapPoint({2, 2})), ElementsAre("plank"));
    EXPECT_THAT(NamesOf(Physics2D::OverlapPoint({2, -2})), ElementsAre());
    // The point lies between the fence's two lines. Even with every layer asked for, an edge has
    // no inside to hit.
    EXPECT_THAT(NamesOf(Physics2D::OverlapPoint({5, 0}, LayerMask::All())), ElementsAre());
    EXPECT_THAT(NamesOf(Physics2D::OverlapCollider(*plank->GetComponent<Collider2D>())), ElementsAre("orc"));

    orc->SetPosition(Vec2(20, 0));
    // No frame has run since the orc moved. The plank comes first although the orc is nearer to
    // the ray's start, so results are not sorted by distance. The fence is crossed too, but its
    // layer is left out by default.
    EXPECT_THAT(NamesOf(Physics2D::RaycastAll({30, 0}, {-2, 0}, 31)), ElementsAre("plank", "orc"));
    // The orc's near side is 9 away, just past 8.9. Were the direction's length of 2 to count, the
    // ray would reach 17.8 and hit.
    EXPECT_THAT(NamesOf(Physics2D::RaycastAll({30, 0}, {-2, 0}, 8.9f)), ElementsAre());
    EXPECT_THAT(NamesOf(Physics2D::OverlapCircle({12, 0}, 8, LayerMask::Of({"Monster"}))), ElementsAre("orc"));
    const auto body = orc->GetComponent<CircleCollider2D>();
    EXPECT_EQ(body->Bounds(), (Rect{{19, -1}, {21, 1}}));
    EXPECT_TRUE(NearlyEqual(body->ClosestPoint({20, 5}), Vec2(20, 1)));
    body->SetRadius(2);
    // A radius of 2 under a scale of 2 reaches 4 from x 20, so 23.5 is inside.
    EXPECT_THAT(NamesOf(Physics2D::OverlapPoint({23.5f, 0})), ElementsAre("orc"));
}

TEST_F(PhysicsTest, FlatAndFarFlungShapesAreHarmless) {
    const auto zone = SpawnZone();
    const auto hero = SpawnHero();
    // Shrunk to nothing, the zone is still entered at the point where it stands.
    zone->Object().SetLocalScale({});
    RunFrames();
    // Close to the largest float, where squaring a distance overflows. The hero must simply count
    // as gone.
    hero->SetPosition(Vec2(3e38f, -3e38f));
    RunFrames();
    EXPECT_EQ(zone->Take(), "+hero+aura-hero-aura");
    EXPECT_THAT(Physics2D::OverlapCircle({std::nanf(""), 0}, 1), ElementsAre());
}

TEST_F(PhysicsTest, AForceOnAToyBodyLastsOneStep) {
    const auto body = Spawn<Rigidbody>();
    body->AddImpulse({0, 1.5f, 0});
    body->AddForce({0, 25, 0});
    RunFrames(50);
    // The impulse gives 1.5 and the force 25 * 0.02 = 0.5 for a single step. Moving at 2 for 50
    // steps, one second, then covers 2 units; a lasting force would have gone far beyond.
    EXPECT_FLOAT_EQ(body->Speed(), 2);
    EXPECT_NEAR(body->Object().Position().y, 2, 0.01f);
}

}  // namespace
}  // namespace ebrin
