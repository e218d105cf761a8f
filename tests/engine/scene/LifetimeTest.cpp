/*
 * Follows objects and components from creation to destruction, through scene loads, changes of
 * parent and calls by name. Most tests compare the record that Probe keeps of its callbacks,
 * taking it after each step so that the order within that step is plain. Creation and enabling
 * happen at once on active objects, while starting, Destroy and scene loads wait for a frame,
 * which is why RunFrames stands between an action and its check.
 */
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/TestLog.h"

namespace ebrin {

// Probe.h is included by several test files, so the registration stands in this one source file;
// in the header it would be repeated in each of them.
REGISTER_COMPONENT(Probe);

namespace {

TEST_F(SceneTest, CreationWaitsForActivityAndStartForTheFrame) {
    const auto top = Spawn(R"(<object name="a"><Probe/><object name="b" active="false"><Probe/></object></object>)");
    // The callbacks run while the copy still bears its (Clone) name, and by the time of the start
    // below it is called a. The inactive b gets no callback yet.
    EXPECT_EQ(Probe::TakeCalls(), "a(Clone):create a(Clone):enable");
    EXPECT_EQ(FindAll<Probe>().size(), 1u);

    top->Child(0)->SetActive(true);
    EXPECT_EQ(Probe::TakeCalls(), "b:create b:enable");
    RunFrames(2);
    EXPECT_EQ(Probe::TakeCalls(), "a:start b:start");

    const auto child = top->Child(0);
    child->Destroy();
    // Destroy only marks the child, which stays in the tree until the frame has run.
    EXPECT_EQ(top->ChildCount(), 1);
    RunFrames();
    EXPECT_EQ(Probe::TakeCalls(), "b:disable b:destroy");
    EXPECT_FALSE(child);
    EXPECT_EQ(top->ChildCount(), 0);
}

TEST_F(SceneTest, AComponentThatThrowsOrDestroysItselfLeavesTheFrameRunning) {
    TestLog::Allow("Exception in Probe on Probe: used an empty handle");
    const auto broken = Spawn<Probe>();
    const auto leaving = Spawn<Probe>();
    int updates = 0;
    // The friend was never set, so using it throws. The log counts 2 after two frames: a component
    // that throws is still updated on the next frame.
    broken->m_OnUpdate = [&] { broken->m_Friend->Say("never"); };
    // DestroyNow takes effect while the component's own update is still on the stack.
    leaving->m_OnUpdate = [&] { leaving->Object().DestroyNow(); };
    Spawn<Probe>()->m_OnUpdate = [&] { ++updates; };

    RunFrames(2);

    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(TestLog::Count("Exception in"), 2);
}

TEST_F(SceneTest, ASingleLoadDestroysCreatesAnnouncesAndThenStarts) {
    m_Content->m_Files["maps/One.xml"] = R"(<scene><object name="old"><Probe/></object>
                                                   <object name="kept"><Probe/></object></scene>)";
    m_Content->m_Files["maps/Two.xml"] = R"(<scene><object name="new"><Probe/></object></scene>)";
    m_Content->m_Files["maps/Broken.xml"] = R"(<scene><object><Nothing/></object></scene>)";
    SceneDirector& scenes = m_World.Scenes();
    // The name is matched without regard to case, and a full path such as maps/Two.xml works as
    // well.
    scenes.Load("one");
    RunFrames();
    const auto kept = FindByName("kept")->GetComponent<Probe>();
    kept->Object().KeepAcrossLoads();
    scenes.m_ActiveSceneChanged.Connect(kept.Get(), [&](const Scene&) { kept->Say("changed"); });
    scenes.m_SceneLoaded.Connect(kept.Get(), [&](const Scene&, LoadMode) { kept->Say("loaded"); });
    Probe::TakeCalls();

    TestLog::Allow("maps/Broken.xml:1: unknown component Nothing");
    const auto broken = scenes.Load("Broken");
    scenes.Load("maps/Two.xml");
    RunFrames(2);
    EXPECT_TRUE(broken->m_Failed);
    // The failed load leaves no trace in the record: old goes only when Two replaces its scene.
    EXPECT_EQ(Probe::TakeCalls(), "old:disable old:destroy new:create new:enable kept:changed kept:loaded new:start");

    scenes.Load("One", LoadMode::Additive);
    // The unload is requested before One is open. Requests are taken in turn, so One is open after
    // the first frame and gone after the second.
    scenes.Unload("One");
    RunFrames();
    EXPECT_EQ(scenes.OpenScenes().size(), 2u);
    EXPECT_EQ(scenes.Active().Name(), "Two");
    RunFrames();
    EXPECT_FALSE(FindByName("old"));
}

TEST_F(SceneTest, PlacementSurvivesNewParentsAndBadValues) {
    const auto parent = Spawn(R"(<object position="10 0 1" rotation="90" scale="2"/>)");
    const auto child = Spawn(R"(<object position="10 4"/>)");

    child->SetParent(parent);
    // The child lies at (0, 4, -1) from the parent. Turning back by 90 degrees gives (4, 0, -1),
    // and halving x and y gives (2, 0, -1), as the scale of 2 leaves z alone.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(2, 0, -1)), 1e-5f);
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f, 0.5f, 1));

    parent->SetLocalScale(Vec3(0));
    child->SetPosition(Vec2(std::nanf(""), 0));
    // With a scale of zero the child falls onto its parent at (10, 0). A stored NaN would show
    // even so, because zero times NaN is NaN.
    EXPECT_EQ(child->Position2D(), Vec2(10, 0));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, HooksAndMessagesReachHandlersByName) {
    const auto probe = Spawn<Probe>();
    Probe::TakeCalls();

    // The argument 7 goes to the hook that takes one and is left out for the hook that does not.
    Probe::StaticType().CallHooks(*probe, "Hook_", 7);
    probe->Object().SendMessage("Say", std::string("hello"));
    probe->Object().SendMessage("NobodyListens");

    EXPECT_EQ(Probe::TakeCalls(), "Probe:first Probe:7 Probe:hello");
}

}  // namespace
}  // namespace ebrin
