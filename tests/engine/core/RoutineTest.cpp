/*
 * Checks when routines run: up to their first wait inside StartRoutine, then on from that wait
 * during RunFrame. Each test makes its own scene, starts a routine through a component and watches
 * the values that the routine writes through pointers. A routine's life hangs on the object, not
 * on the component's enabled flag: deactivating or destroying the object ends it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"

namespace eng {
namespace {

struct Host : Component {};

// Writes 0 only as a mark that the wait is over. The caller sets the value to -1 first and takes
// the frame number from the scene when it sees the change.
Routine WaitThenMark(float seconds, bool realtime, std::int64_t* doneFrame) {
    if (realtime)
        co_await WaitRealtime(seconds);
    else
        co_await WaitSeconds(seconds);
    *doneFrame = 0;  // overwritten below with the frame it resumed in
    co_return;
}

// Time scale, whether the wait is in real time, and the frame it should end on, -1 for never.
struct RoutineTiming : ::testing::TestWithParam<std::tuple<float, bool, int>> {};

// A wait of 0.5 s at 50 frames per second: counted from the frame it began in, resumed on
// the first frame at or past the time. With time scale 0 a scaled wait never ends, a
// real-time wait does.
TEST_P(RoutineTiming, ResumesOnTheFirstFrameAfterTheTimePassed) {
    auto [scale, realtime, expectedFrame] = GetParam();
    Scene scene;
    scene.time.timeScale = scale;
    Host* host = scene.CreateObject("host").AddComponent<Host>();
    std::int64_t done = -1;
    RoutineId id = host->StartRoutine(WaitThenMark(0.5f, realtime, &done));
    std::int64_t resumedAt = -1;
    // 300 frames go past the latest expected one, 250, so a wait that is still unfinished then
    // counts as endless.
    for (int frame = 1; frame <= 300 && resumedAt < 0; ++frame) {
        scene.RunFrame(0.02f);
        if (done == 0) resumedAt = scene.time.frameCount;
    }
    EXPECT_EQ(resumedAt, expectedFrame);
    EXPECT_EQ(scene.Routines().IsRunning(id), expectedFrame < 0);
}

// At scale 0.25 a 0.02 s frame adds 0.005 s, so 0.5 s takes 100 frames; the real-time rows need
// 0.5 / 0.02 = 25 whatever the scale.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineTiming,
                         ::testing::Values(std::make_tuple(1.0f, false, 25),
                                           std::make_tuple(0.25f, false, 100),
                                           std::make_tuple(0.1f, false, 250),
                                           std::make_tuple(0.5f, false, 50), std::make_tuple(0.0f, false, -1),
                                           std::make_tuple(0.0f, true, 25), std::make_tuple(0.1f, true, 25)));

Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

Routine Child(std::vector<int>* log) {
    log->push_back(1);
    co_await NextFrame();
    log->push_back(2);
}

Routine Parent(std::vector<int>* log) {
    log->push_back(0);
    co_await Child(log);
    log->push_back(3);
}

Routine UntilFlag(const bool* flag, bool* done) {
    co_await WaitUntil([flag] { return *flag; });
    *done = true;
}

TEST(Routine, RunsToFirstWaitAtOnceAndStopsWithItsObject) {
    Scene scene;
    Object& o = scene.CreateObject("o");
    Host* host = o.AddComponent<Host>();
    int frames = 0;
    host->StartRoutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);
    scene.RunFrame(0.016f);
    scene.RunFrame(0.016f);
    EXPECT_EQ(frames, 3);

    host->SetEnabled(false);  // disabling the component does not stop it
    scene.RunFrame(0.016f);
    EXPECT_EQ(frames, 4);

    o.SetActive(false);  // deactivating the object does
    scene.RunFrame(0.016f);
    o.SetActive(true);
    // Reactivating does not bring the routine back; it has to be started anew.
    scene.RunFrame(0.016f);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(scene.Routines().RunningCount(), 0);
    EXPECT_EQ(host->StartRoutine(CountFrames(&frames)) != 0, true);

    o.SetActive(false);
    EXPECT_EQ(host->StartRoutine(CountFrames(&frames)), 0u);  // nothing starts on an inactive object
}

TEST(Routine, AwaitingARoutineWaitsForItToFinish) {
    Scene scene;
    Host* host = scene.CreateObject("o").AddComponent<Host>();
    std::vector<int> log;
    host->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    scene.RunFrame(0.016f);
    // One frame covers both: the child ends and the parent goes on without a further wait.
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Routine, WaitUntilChecksEachLaterFrameAndDestroyStopsIt) {
    Scene scene;
    Object& o = scene.CreateObject("o");
    Host* host = o.AddComponent<Host>();
    bool flag = false, done = false;
    host->StartRoutine(UntilFlag(&flag, &done));
    scene.RunFrame(0.016f);
    EXPECT_FALSE(done);
    flag = true;
    scene.RunFrame(0.016f);
    EXPECT_TRUE(done);

    bool flag2 = false, done2 = false;
    host->StartRoutine(UntilFlag(&flag2, &done2));
    scene.Destroy(&o);
    // Destroy takes effect at the end of the frame, so flag2 stays false until this frame is over;
    // otherwise the routine could still finish in it.
    scene.RunFrame(0.016f);
    flag2 = true;
    scene.RunFrame(0.016f);
    EXPECT_FALSE(done2);
    EXPECT_EQ(scene.Routines().RunningCount(), 0);
}

}  // namespace
}  // namespace eng
