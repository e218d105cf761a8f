/*
 * Checks the order in which one frame runs component callbacks, system phases, routines and timed
 * calls. Everything under test appends a word to the shared string steps, and TakeSteps returns
 * that string and empties it, so each expectation covers only what happened since the last take.
 * Steppers also write the frame time they read, which tells fixed steps from ordinary updates.
 */
#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

std::string steps;

void Note(std::string_view step) {
    steps += (steps.empty() ? "" : " ") + std::string(step);
}

std::string TakeSteps() {
    return std::exchange(steps, {});
}

/// Notes each step of a frame that it takes part in, with the frame time that it reads there.
class Stepper : public Component {
public:
    COMPONENT(Stepper, Component)

    std::function<void()> m_OnStart;

private:
    void OnStart() override {
        Note("start");
        if (m_OnStart) m_OnStart();
    }
    void OnFixedUpdate() override { Note(fmt::format("fixed:{}", Time::Delta())); }
    void OnUpdate() override { Note(fmt::format("update:{}", Time::Delta())); }
    void OnLateUpdate() override { Note("late"); }
    void OnGuiUpdate() override { Note("gui"); }
};

REGISTER_COMPONENT(Stepper);

class Idle : public Component {
public:
    COMPONENT(Idle, Component)
};

REGISTER_COMPONENT(Idle);

class PhaseNotes : public System {
    void Step(Phase phase) override {
        if (phase == Phase::Pointer) Note("pointer");
        if (phase == Phase::Draw) Note("draw");
    }
};

// The name is taken by value because the coroutine keeps its parameters while it waits; a
// reference to the caller's temporary would dangle by the time it is noted.
Routine NoteAfter(std::string name, auto wait) {
    co_await wait;
    Note(name);
}

Routine NoteEveryFrame(int* count) {
    for (;;) {
        ++*count;
        // The wait is shorter than a 0.02 frame, so a scheduler that caught up on lost time would
        // resume this twice in one frame.
        co_await Seconds{0.01f};
    }
}

Routine EndAtOnce() {
    Note("ran");
    // The co_return makes this a coroutine even though it never waits.
    co_return;
}

class FrameOrderTest : public WorldTest {
protected:
    // The string outlives a single test, so words left by an earlier one are dropped here.
    FrameOrderTest() { TakeSteps(); }
};

TEST_F(FrameOrderTest, AFrameRunsItsStepsInOrderAndFixedStepsReadTheFixedTime) {
    // Nothing else in this test names PhaseNotes, so the pointer and draw notes rest on this call.
    World::Get<PhaseNotes>();
    const auto stepper = SceneObject::Create("stepper")->AddComponent<Stepper>();
    stepper->StartRoutine(NoteAfter("next-frame", NextFrame{}));
    stepper->StartRoutine(NoteAfter("end-of-frame", EndOfFrame{}));
    stepper->StartRoutine(NoteAfter("fixed-routine", NextFixedStep{}));
    EXPECT_EQ(TakeSteps(), "");

    // A frame of 0.05 holds two fixed steps of 0.02 and leaves 0.01 over. The routine waiting for
    // a fixed step resumes after the first of them only.
    m_World.Step(0.05);
    EXPECT_EQ(TakeSteps(),
              "start fixed:0.02 fixed-routine fixed:0.02 pointer update:0.05 next-frame late draw gui end-of-frame");
}

TEST_F(FrameOrderTest, WaitsAndTimedCallsComeAfterEveryStartAndAtMostOnceAFrame) {
    int resumed = 0;
    int called = 0;
    const auto first = SceneObject::Create("first")->AddComponent<Stepper>();
    first->m_OnStart = [&] {
        first->StartRoutine(NoteEveryFrame(&resumed));
        first->CallEvery(0, 0.01f, [&] {
            ++called;
            Note("called");
        });
    };
    SceneObject::Create("second")->AddComponent<Stepper>();

    RunFrames();
    EXPECT_EQ(TakeSteps(), "start start fixed:0.02 fixed:0.02 update:0.02 update:0.02 late late gui gui");
    // The routine counted once when it was started, but neither its wait nor the timed call with
    // zero delay comes due in that same frame. Five more frames add one to each count, not two.
    EXPECT_EQ(std::pair(resumed, called), std::pair(1, 0));
    RunFrames(5);
    EXPECT_EQ(std::pair(resumed, called), std::pair(6, 5));
}

TEST_F(FrameOrderTest, AHandleLeadsOnlyToARoutineThatStillWaits) {
    TestLog::Allow("cannot start a routine while it is inactive");
    const auto idle = SceneObject::Create("idle")->AddComponent<Idle>();
    const RoutineHandle finished = idle->StartRoutine(EndAtOnce());
    EXPECT_EQ(TakeSteps(), "ran");
    EXPECT_FALSE(finished);
    // Stopping a finished routine or an empty handle must do nothing.
    finished.Stop();
    RoutineHandle().Stop();

    const RoutineHandle waiting = idle->StartRoutine(NoteAfter("resumed", Seconds{1}));
    ASSERT_TRUE(waiting);
    waiting.Stop();
    EXPECT_FALSE(waiting);

    idle->Object().SetActive(false);
    EXPECT_FALSE(idle->StartRoutine(EndAtOnce()));
    EXPECT_EQ(TestLog::Count("Idle on idle cannot start a routine while it is inactive"), 1);
    idle->Object().SetActive(true);
    // Running past the one-second wait shows that the stopped routine never resumes, and the empty
    // result also shows that the refused one never ran.
    RunFor(1.5);
    EXPECT_EQ(TakeSteps(), "");
}

}  // namespace
}  // namespace ebrin
