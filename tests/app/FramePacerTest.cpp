#include <gtest/gtest.h>

#include "FramePacer.h"

namespace {

// Runs frames that each take `work` seconds, sleeping what the pacer says; returns the time.
double RunFrames(FramePacer& pacer, double start, int frames, double work, double vsyncPeriod = 0) {
    double now = start;
    for (int i = 0; i < frames; ++i) {
        now += work;
        if (vsyncPeriod > 0)
            now = (static_cast<long long>(now / vsyncPeriod) + 1) * vsyncPeriod;  // present waits
        now += pacer.AfterFrame(now);
    }
    return now;
}

TEST(FramePacer, WithoutVsyncFramesStartOnTheDeadlinesOfTheRate) {
    FramePacer pacer(60, false);
    EXPECT_FALSE(pacer.VsyncTrusted());
    // Quick frames (1 ms) and uneven ones both end up at 60 a second, on average exactly.
    const double t = RunFrames(pacer, 100, 600, 0.001);
    EXPECT_NEAR(t - 100, 10.0, 1.0 / 60);
    FramePacer uneven(60, false);
    double now = 0;
    for (int i = 0; i < 600; ++i) {
        now += i % 2 ? 0.020 : 0.005;  // one frame late, the next early: absorbed
        now += uneven.AfterFrame(now);
    }
    EXPECT_NEAR(now, 10.0, 0.03);
}

TEST(FramePacer, AFrameFarBehindStartsAFreshScheduleInsteadOfABurst) {
    FramePacer pacer(60, false);
    double now = RunFrames(pacer, 0, 10, 0.001);
    now += 2.0;                              // a stall (or a hidden window)
    EXPECT_GT(pacer.AfterFrame(now), 0.01);  // the next frame still waits a period
    pacer.Restart();
    EXPECT_NEAR(pacer.AfterFrame(now + 5), 1.0 / 60, 1e-9);
}

TEST(FramePacer, AVsyncThatHoldsIsTrustedAndOneThatIsIgnoredIsPaced) {
    struct Case {
        double vsyncPeriod;  // 0: present returns at once although vsync was asked for
        bool trusted;
    };
    for (const Case c : {Case{1.0 / 60, true}, Case{0, false}}) {
        FramePacer pacer(60, true);
        // Slow frames first (a loading screen): they prove nothing either way.
        double now = RunFrames(pacer, 0, 2 * FramePacer::CheckFrames, 0.03, c.vsyncPeriod);
        EXPECT_TRUE(pacer.VsyncTrusted());
        const double start = RunFrames(pacer, now, FramePacer::CheckFrames + 1, 0.002, c.vsyncPeriod);
        EXPECT_EQ(pacer.VsyncTrusted(), c.trusted) << c.vsyncPeriod;
        const double t = RunFrames(pacer, start, 120, 0.002, c.vsyncPeriod);
        EXPECT_NEAR(t - start, 2.0, 0.05) << c.vsyncPeriod;
    }
}

}  // namespace
