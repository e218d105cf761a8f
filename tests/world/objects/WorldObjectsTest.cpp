/*
 * Spawns scene objects through CreatureTest and checks what the client's copy shows: children,
 * positions, scale, sprite colours and animator values. A spawn yields a server end and a client
 * end; tests that change state later write to the server's fields, call Deliver() to carry the
 * change over, and read the client again. Time advances through RunFor and RunFrames, so the
 * delays inside one test add up and its checks depend on their order.
 */
#include <fmt/core.h>

#include "net/components/NetworkBehaviorUtilityInt.h"
#include "tests/support/CreatureTest.h"
#include "world/objects/AreaTriggerContact.h"
#include "world/objects/CursedChest.h"
#include "world/objects/InteractableObject.h"
#include "world/objects/ItemDrop.h"
#include "world/objects/MagneticObject.h"

namespace ebrin {
namespace {

class WorldObjects : public CreatureTest {
protected:
    // The file must be in place before SpawnRoots runs, because the area names it through
    // m_DataGob="root".
    WorldObjects() {
        m_Content->m_Files["root.xml"] = R"(<object><ShrubRoot m_Animator="."/><Animator controller="any"/></object>)";
    }

    const SceneObject& SpawnRoots(int id, int steps, Vec2 left = {-1, 0}) {
        const std::string kind = fmt::format(R"(AreaTriggerContact m_Id="{}" m_DataGob="root")", id);
        return SpawnCreature<AreaTriggerContact>(kind, "",
                                                 [&](AreaTriggerContact& area) {
                                                     area.m_Data = steps;
                                                     area.m_DataVector1 = left;
                                                     area.m_DataVector2 = {1, 0};
                                                     // One second ahead of the spawn: the endTime check
                                                     // in the roots test counts down from this.
                                                     area.m_DataDouble = Network::Time() + 1;
                                                 })
            .m_Client->Object();
    }

    const SceneObject& SpawnDrop(Vec2 landing, Vec2 pulledTo) {
        const Ref<SceneObject> original = MakeTemplate(R"(
            <object><NetworkIdentity/><AreaTrigger/><ItemDrop/><MagneticObject m_ItemDrop="." m_Object="." m_Speed="3"/></object>)");
        return SpawnObject<ItemDrop>(original,
                                     [&](ItemDrop& drop) {
                                         drop.m_EndPosition = landing;
                                         drop.Object().GetComponent<MagneticObject>()->m_PositionEnd = pulledTo;
                                     })
            .m_Client->Object();
    }
};

TEST_F(WorldObjects, RootsAreLaidOutWhereThePlayerCanWalk) {
    // One child is present even when no roots are laid out, so every count below is one plus the
    // roots.
    EXPECT_EQ(SpawnRoots(200, 3).ChildCount(), 1) << "there is no player yet";
    SpawnHero();
    // With another id than 200 not even that first child appears.
    EXPECT_EQ(SpawnRoots(7, 3).ChildCount(), 0);
    EXPECT_EQ(SpawnRoots(200, -5).ChildCount(), 1);
    // Three steps make three pairs at 0, 1 and 2 times each vector. Here the left places are 0,
    // -40 and -80; one falls outside the walkable ground, leaving 1 + 5 children.
    EXPECT_EQ(SpawnRoots(200, 3, {-40, 0}).ChildCount(), 6);
    // Zero times NaN is still NaN, so all three left places are lost, the one at step 0 included:
    // 1 + 3 children.
    EXPECT_EQ(SpawnRoots(200, 3, Vec2(std::nanf(""))).ChildCount(), 4);
    // A huge step count from the network is cut to kMaxRootSteps instead of being looped over.
    EXPECT_EQ(SpawnRoots(200, INT32_MAX).ChildCount(), 1 + 2 * AreaTriggerContact::kMaxRootSteps);

    const SceneObject& row = SpawnRoots(200, 3);
    std::vector<float> places;
    for (const auto& root : row.Children()) places.push_back(root->Position().x);
    // The leading 0 is the child that is there without roots; the pairs follow, left before right,
    // from the centre outwards.
    EXPECT_EQ(places, (std::vector<float>{0, 0, 0, -1, 1, -2, 2}));
    RunFor(1.5);
    // The end was set 1 s after the spawn and 1.5 s have run, so the last root reads 1 - 1.5 =
    // -0.5.
    EXPECT_NEAR(row.Child(6)->GetComponent<Animator>()->GetFloat("endTime"), -0.5, 0.03);
}

TEST_F(WorldObjects, AnAreaSharesItsDirtyBitsWithItsEntity) {
    const auto area = SpawnCreature<AreaTriggerContact>("AreaTriggerContact").m_Server;
    area->m_Data = 5;
    NetworkWriter writer;
    area->WriteSyncState(writer, false);
    // The mask 01 stands twice, for the base part and for the area's own. As the bits are shared,
    // changing m_Data also sends the base field under the same bit, the 00 in between. The closing
    // 0a is 5 in zigzag form.
    EXPECT_EQ(ToHex(writer.Written()), "000100010a");
}

TEST_F(WorldObjects, ADropLeapsRestsAndIsPulledAway) {
    const SceneObject& drop = SpawnDrop({4, 0}, {4, 10});
    RunFor(0.5);
    // Halfway through a leap of one second: half of the 4 units covered, at a height of 1.
    EXPECT_NEAR(glm::distance(drop.Position2D(), Vec2(2, 1)), 0, 0.1);
    RunFor(1.9);
    EXPECT_TRUE(NearlyEqual(drop.Position2D(), Vec2(4, 0)));
    EXPECT_FLOAT_EQ(drop.LocalScale().x, 1.2f);
    RunFor(0.6);
    // Now 3.0 s after the spawn. The drop is about halfway along its 10 units, and its scale has
    // fallen from 1.2 to about 1 on the way to 0 at the end.
    EXPECT_NEAR(drop.Position().y, 5, 0.5);
    EXPECT_NEAR(drop.LocalScale().x, 1, 0.12);
    RunFor(0.7);
    EXPECT_TRUE(NearlyEqual(drop.Position2D(), Vec2(4, 10)));
    EXPECT_NEAR(drop.LocalScale().x, 0, 1e-4);
}

TEST_F(WorldObjects, ADropWithNowhereToBePulledKeepsItsSize) {
    const SceneObject& drop = SpawnDrop({4, 0}, {4, 0});
    RunFor(3);
    // Landing place and pull target coincide, so there is no distance to scale by; neither the
    // growth to 1.2 nor the shrinking may set in.
    EXPECT_EQ(drop.LocalScale(), Vec3(1));
}

TEST_F(WorldObjects, AUsableObjectPlaysItsState) {
    auto [server, chest] = SpawnCreature<Chest>("Chest", "", [](Chest& c) { c.m_ActualState = 3; });
    EXPECT_EQ(chest->animator->GetInteger("AnimationState"), 3);
    server->m_ActualState = 0;
    Deliver();
    EXPECT_EQ(chest->animator->GetInteger("AnimationState"), 0);
    // The lookup is given the server's net id and finds the client's end, since both ends carry
    // the same id.
    EXPECT_EQ(Utils::GetInteractableObjectWithNetID(server->NetId()), chest);
}

TEST_F(WorldObjects, ACursedChestBlinksOnlyWhileHurt) {
    auto [server, chest] =
        SpawnCreature<Monster>(R"(Monster m_Health="100" m_MaxHealth="100")", R"(<CursedChest m_Monster="."/>)");
    EXPECT_TRUE(chest->isChest());
    RunFor(1.1);
    // More than a second at full health passes first, so that a blink not tied to health would
    // show here.
    EXPECT_EQ(chest->SpriteEntity()->MaskAmount(), 0);

    server->m_Health = 50;
    Deliver();
    RunFor(1);
    EXPECT_EQ(chest->SpriteEntity()->MaskAmount(), 0.7f);
    EXPECT_EQ(chest->SpriteEntity()->MaskColor(), Color::FromBytes(212, 49, 49));
    EXPECT_EQ(chest->Object().GetComponent<CursedChest>()->m_SpawnTimer, 1.25f);
}

TEST_F(WorldObjects, ACrystalTakesANewColourHalfwayThroughItsSwapAndIgnoresAWildIndex) {
    auto [server, crystal] = SpawnCreature<Monster>("Monster", R"(
        <NetworkBehaviorUtilityInt m_IntValue="1"/>
        <CrystalTriggeredEvent m_CrystalSprite="." m_Animator="." m_NetworkBehaviorUtility=".">
          <m_Spells><s color="#000000"/><s color="#ff0000"/></m_Spells>
        </CrystalTriggeredEvent>)");
    // A reference into the server's component: assigning to it changes the state that the next
    // Deliver() sends.
    std::int32_t& index = server->Object().GetComponent<NetworkBehaviorUtilityInt>()->m_IntValue;
    const SpriteRenderer& sprite = *crystal->SpriteEntity();
    RunFrames();
    // The colour for the starting index 1 is applied without a swap animation.
    EXPECT_EQ(sprite.GetColor(), (Color{1, 0, 0}));
    EXPECT_FALSE(crystal->animator->GetBool("IsSwaping"));

    index = 0;
    Deliver();
    // The old colour still holds at 0.9 s and the new one is there at 1.1 s, while IsSwaping stays
    // set for the second half.
    RunFor(0.9);
    EXPECT_EQ(sprite.GetColor(), (Color{1, 0, 0}));
    RunFor(0.2);
    EXPECT_EQ(sprite.GetColor(), Color::Black());
    EXPECT_TRUE(crystal->animator->GetBool("IsSwaping"));

    // Two spells make 0 and 1 the valid indexes, so these lie just past either end. The 2.2 s
    // outlast a whole swap: the colour stays, and the swap begun above has ended.
    for (const int wild : {2, -1}) {
        index = wild;
        Deliver();
        RunFor(2.2);
        EXPECT_EQ(sprite.GetColor(), Color::Black());
        EXPECT_FALSE(crystal->animator->GetBool("IsSwaping"));
    }
}

}  // namespace
}  // namespace ebrin
