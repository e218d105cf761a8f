/*
 * Checks how routines begin, fail and end along with their host. Step counters and a shared
 * resource show how far a routine got and whether its frame was freed.
 */
#include "tests/engine/scene/Probe.h"
#include "tests/support/TestLog.h"

namespace ebrin {
namespace {

Routine FailAfter(float seconds) {
    co_await Seconds{seconds};
    throw std::runtime_error("inner failed");
}

Routine CountAround(int* steps, Routine inner) {
    ++*steps;
    co_await std::move(inner);
    ++*steps;
}

Routine Hold([[maybe_unused]] std::shared_ptr<int> resource) {
    for (;;) co_await NextFrame{};
}

Routine SwitchOffAndGoOn(Ref<Probe> host, int* steps) {
    host->Object().SetActive(false);
    ++*steps;
    co_await NextFrame{};
    ++*steps;
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndOutlivesTheFailureOfOneItAwaits) {
    TestLog::Allow("inner failed");
    int steps = 0;
    const RoutineHandle routine = Spawn<Probe>()->StartRoutine(CountAround(&steps, FailAfter(0.1f)));
    EXPECT_EQ(steps, 1);

    // At 0.02 a frame, the wait of 0.1 ends on the fifth frame.
    RunFrames(4);
    EXPECT_TRUE(routine);
    RunFrames();
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(routine);
}

TEST_F(SceneTest, DeactivationEndsRoutinesEvenFromInsideButNotTimedCalls) {
    const auto host = Spawn<Probe>();
    const auto resource = std::make_shared<int>();
    int steps = 0;
    int calls = 0;
    host->StartRoutine(Hold(resource));
    host->CallEvery(0, 0.05f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);

    EXPECT_FALSE(host->StartRoutine(SwitchOffAndGoOn(host, &steps)));
    // Only the test's own pointer is left, so the held routine's frame was destroyed.
    EXPECT_EQ(resource.use_count(), 1);
    RunFor(1.02);
    EXPECT_EQ(steps, 1);
    // The first call comes at 0 and twenty more follow up to 1.0, though the host is inactive.
    EXPECT_EQ(calls, 21);

    host->DestroyNow();
    RunFor(1);
    EXPECT_EQ(calls, 21);
}

}  // namespace
}  // namespace ebrin
