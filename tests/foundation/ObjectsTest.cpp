/*
 * Checks helpers that work on live components: calling hooks by prefix, the gap between two
 * colliders and the corners of a rect that are on screen. The two component classes serve only the
 * first of these and write into m_Calls which of their hooks ran, and in what order.
 */
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/geometry/Distances.h"
#include "foundation/geometry/ScreenAreas.h"
#include "foundation/runtime/Objects.h"
#include "tests/support/WorldTest.h"

namespace ebrin {

class Hooked : public Component {
public:
    COMPONENT(Hooked, Component)
    void Update_Own(int value) { m_Calls += "own" + std::to_string(value); }
    // "UpdateClient_" does not begin with "Update_", so the calls below must pass this hook by.
    void UpdateClient_Other() { m_Calls += "other"; }
    HANDLERS(UpdateClient_Other, Update_Own)

    std::string m_Calls;
};

class HookedFurther : public Hooked {
public:
    COMPONENT(HookedFurther, Hooked)
    void Update_Derived() { m_Calls += "derived "; }
    HANDLERS(Update_Derived)
};

REGISTER_COMPONENT(Hooked);
REGISTER_COMPONENT(HookedFurther);

using ObjectsTest = WorldTest;

TEST_F(ObjectsTest, HooksAreThoseOfTheNamedClassWithThePrefix) {
    const auto target = Spawn<HookedFurther>();
    // The object is a HookedFurther, but only the hooks of the class named in the call run, so
    // "derived" is missing.
    Utils::InvokeMany<Hooked>(*target, "Update_", 1);
    EXPECT_EQ(std::exchange(target->m_Calls, ""), "own1");
    // The derived class's hook runs before the inherited one. It takes no argument, and the 2
    // reaches only Update_Own.
    Utils::InvokeMany<HookedFurther>(*target, "Update_", 2);
    EXPECT_EQ(target->m_Calls, "derived own2");
}

TEST_F(ObjectsTest, TheDistanceOfTwoBodiesIsTheGapBetweenTheirBoxes) {
    const auto a = Spawn<CircleCollider2D>();
    const auto b = Spawn<CircleCollider2D>();
    b->Object().SetPosition(Vec2(4, 5));
    // The boxes are 1 wide and high, so the gaps are 3 and 4, and the distance between them 5.
    EXPECT_FLOAT_EQ(Utils::ClosestDistance(*a, *b), 5);
    // The circles do not touch here, with centres about 1.27 apart, but their boxes overlap, which
    // counts as 0.
    b->Object().SetPosition(Vec2(0.9f, 0.9f));
    EXPECT_EQ(Utils::ClosestDistance(*a, *b), 0);
}

TEST_F(ObjectsTest, ACornerOnTheRightOrTopEdgeIsOffScreen) {
    UiRect& rect = UiRect::Of(*SceneObject::Create("Panel"));
    rect.SetPivot({0, 0});
    // The rect is one unit smaller than the screen each way. At (1, 1) its right and top edges lie
    // exactly on the screen's, which is already outside, and only the lower left corner still
    // counts.
    rect.SetSize(Vec2(Screen::Size()) - Vec2(1, 1));
    rect.Object().SetPosition(Vec2(0, 0));
    EXPECT_TRUE(Utils::IsFullyVisibleFrom(rect, {}));
    rect.Object().SetPosition(Vec2(1, 1));
    EXPECT_EQ(Utils::CountCornersVisibleFrom(rect, {}), 1);
}

}  // namespace ebrin
