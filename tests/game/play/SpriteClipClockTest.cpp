// The frame clock every sprite clip player shares (balls, crystals, the magnet, blobs, blocks,
// effects, the animator): a frame lasts a little more than one step, the rest is dropped, and a
// long frame of the game moves the clip on one frame only.
#include <gtest/gtest.h>

#include "game/play/Simple2DAnimatorController.h"

namespace {

struct ClockCase {
    const char* name;
    float timer, dt;
    bool moves;
    float timerAfter;
};

class SpriteClipClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(SpriteClipClock, MovesOnAfterMoreThanOneStep) {
    Simple2DAnimatorDataList clip;
    clip.step = 0.1f;
    const ClockCase& c = GetParam();
    float timer = c.timer;
    int frame = 3;
    EXPECT_EQ(clip.Tick(timer, frame, c.dt), c.moves);
    EXPECT_EQ(frame, c.moves ? 4 : 3);
    EXPECT_FLOAT_EQ(timer, c.timerAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteClipClock,
    ::testing::Values(ClockCase{"runs_up", 0, 0.05f, false, 0.05f},
                      ClockCase{"exactly_one_step_waits", 0.05f, 0.05f, false, 0.1f},
                      ClockCase{"past_the_step_moves_and_drops_the_rest", 0.08f, 0.05f, true, 0},
                      ClockCase{"a_long_frame_moves_one_frame", 0, 1.0f, true, 0}),
    [](const ::testing::TestParamInfo<ClockCase>& p) { return std::string(p.param.name); });

}  // namespace
