/*
 * Checks scenes in which objects marked later="true" are built on a frame after the rest. Each
 * test writes a scene file into m_Content, asks the scene director to load it and then advances
 * frame by frame, looking at which objects exist and at the load's m_IsDone and m_Failed. The
 * first frame builds the unmarked objects. The later ones follow on the next frame unless they are
 * held back, and the load is not done until they are built or have failed.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/scene/SceneDirector.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/TestLog.h"

namespace ebrin {

/// Calls a handler that its scene names.
class Caller : public Component {
public:
    COMPONENT(Caller, Component, m_Call)
    Event<std::string> m_Call;
};
REGISTER_COMPONENT(Caller);

namespace {

TEST_F(SceneTest, ObjectsMarkedLaterAreBuiltInTheirPlaceOnTheNextFrame) {
    m_Content->m_Files["maps/Split.xml"] = R"xml(<scene>
        <object name="front" id="front"><Probe/></object>
        <object name="rest" later="true"><Probe m_Friend="#front"/>
          <object id="inner" later="true"><Probe m_Friend="#front"/></object>
        </object>
        <object name="last"><Probe/></object>
        <object name="end" later="true"><object id="late"><Probe m_Friend="#inner"/></object></object>
        <object name="calling" later="true"><Caller call="Probe.Say(called)"/></object>
      </scene>)xml";
    const auto load = m_World.Scenes().Load("Split");
    RunFrames();
    // Three marked parts are still to come, so the load stays open although front and last already
    // exist and have started.
    EXPECT_FALSE(load->m_IsDone);
    EXPECT_FALSE(FindByName("rest"));
    EXPECT_EQ(Probe::TakeCalls(), "front:create front:enable last:create last:enable front:start last:start");
    // The first of a class in the file is still found once its object has moved elsewhere.
    FindByName("front")->KeepAcrossLoads();

    RunFrames();
    EXPECT_TRUE(load->m_IsDone);
    EXPECT_FALSE(load->m_Failed);
    // All later parts are created before any of them starts, including inner, which is marked
    // inside a part that is itself marked.
    EXPECT_EQ(Probe::TakeCalls(),
              "rest:create rest:enable inner:create inner:enable late:create late:enable "
              "rest:start inner:start late:start");
    // The five are front, last, rest, inner and late.
    EXPECT_EQ(FindAll<Probe>().size(), 5U);
    const SceneObject& holder = m_World.Scenes().Active().Holder();
    std::vector<std::string> order;
    order.reserve(static_cast<std::size_t>(holder.ChildCount()));
    for (int i = 0; i < holder.ChildCount(); ++i) order.push_back(holder.Child(i)->Name());
    // A later object takes the place it has in the file, so rest comes before last although it was
    // built after it. The object front is missing because KeepAcrossLoads moved it out of the
    // holder.
    EXPECT_THAT(order, testing::ElementsAre("rest", "last", "end", "calling"));
    const Ref<SceneObject> front = FindByName("front");
    EXPECT_TRUE(&FindByName("inner")->GetComponent<Probe>()->m_Friend->Object() == front.Get());
    // The object calling has no Probe of its own, so its handler leads to the first Probe in the
    // file, which is on front. The fixed argument "called" is used in place of the empty one
    // emitted here.
    FindByName("calling")->GetComponent<Caller>()->m_Call.Emit("");
    EXPECT_EQ(Probe::TakeCalls(), "front:called");
}

TEST_F(SceneTest, HeldLaterPartsWaitUntilReleasedOrForABoundedNumberOfFrames) {
    m_Content->m_Files["maps/Held.xml"] = R"(<scene><object name="front"/><object name="rest" later="true"/></scene>)";
    struct Case {
        const char* m_Name;
        std::function<void(SceneDirector&)> m_Release;
        int m_FramesHeld;
    };
    const Case cases[] = {
        {"released", [](SceneDirector& scenes) { scenes.ReleaseLaterParts(); }, 3},
        {"no longer held", [](SceneDirector& scenes) { scenes.HoldLaterParts(false); }, 3},
        {"never released", [](SceneDirector&) {}, SceneDirector::kMostFramesHeld},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        SceneDirector& scenes = m_World.Scenes();
        scenes.HoldLaterParts(true);
        scenes.ReleaseLaterParts();  // Before the load: it does not let the load's rest through.
        const auto load = scenes.Load("Held");
        // One frame builds front, and the others are frames on which rest is held. With 3 held
        // frames, rest is still absent after frame 4 and appears on frame 5.
        RunFrames(1 + test.m_FramesHeld);
        EXPECT_TRUE(FindByName("front"));
        EXPECT_FALSE(FindByName("rest"));
        EXPECT_FALSE(load->m_IsDone);
        test.m_Release(scenes);
        RunFrames();
        EXPECT_TRUE(FindByName("rest"));
        EXPECT_TRUE(load->m_IsDone && !load->m_Failed);
        // The hold belongs to the director and not to one load, so it is lifted before the next
        // case.
        scenes.HoldLaterParts(false);
    }
}

TEST_F(SceneTest, AFaultInWhatIsBuiltLaterFailsTheLoadAndLeavesNoneOfIt) {
    struct Case {
        const char* m_Scene;
        const char* m_Error;
    };
    // The first case refers from an unmarked object to a later one, the second has a sound part
    // ahead of a broken one, and the third repeats an id across the two stages.
    const Case cases[] = {
        {R"(<scene><object><Probe m_Friend="#rest"/></object>
                   <object id="rest" later="true"><Probe/></object></scene>)",
         "#rest is built later"},
        {R"(<scene><object name="front"><Probe/></object>
                   <object name="rest" later="true"><Probe/></object>
                   <object name="broken" later="true"><Probe m_Friend="#nowhere"/></object></scene>)",
         "\"#nowhere\" is neither"},
        {R"(<scene><object id="twice"/><object later="true"><object id="twice"/></object></scene>)",
         "the id twice is taken"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Scene);
        m_Content->m_Files["maps/Faulty.xml"] = test.m_Scene;
        TestLog::Allow(test.m_Error);
        const auto load = m_World.Scenes().Load("Faulty");
        RunFrames(2);
        // A failed load also counts as done, so whoever waits on m_IsDone must look at m_Failed
        // too.
        EXPECT_TRUE(load->m_IsDone && load->m_Failed);
        EXPECT_EQ(TestLog::Count(test.m_Error), 1);
        // In the second case rest has no fault of its own, yet it must go along with the broken
        // part.
        EXPECT_FALSE(FindByName("rest"));
        EXPECT_FALSE(FindByName("broken"));
    }
}

}  // namespace
}  // namespace ebrin
