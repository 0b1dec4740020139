// What `--until-end` reports is what the game decided: a paddle broken by hits ends the run as
// lost (its lose screen offers a continue, but the run is over), as losing the last ball does.
#include <gtest/gtest.h>

#include "app/LevelOutcome.h"
#include "tests/game/flow/PlayFixture.h"

namespace {

class LevelOutcomeTest : public PlayFixture {
protected:
    // Frames until the outcome is decided, each one shown to it as the app does.
    bool Watch(LevelOutcome& outcome, int limit) {
        return RunUntil(
            [&] {
                outcome.AfterFrame(Step);
                return outcome.Decided();
            },
            limit);
    }
};

TEST_F(LevelOutcomeTest, ABrokenPaddleLosesTheRun) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(Play(1));
    LevelOutcome outcome(1, 1);
    ASSERT_NO_FATAL_FAILURE(Launch());
    Frames(2);
    outcome.AfterFrame(Step);
    ASSERT_TRUE(outcome.Started());
    ASSERT_FALSE(outcome.Decided());
    Platform::use->HitBody(-GameParam::HP);
    ASSERT_TRUE(Watch(outcome, 600)) << "the run never ended after the paddle broke";
    EXPECT_FALSE(outcome.Won());
    EXPECT_NE(outcome.Json(1).find("\"result\": \"lost\""), std::string::npos) << outcome.Json(1);
    EXPECT_NE(outcome.Json(1).find("\"health_left\": 0"), std::string::npos) << outcome.Json(1);
}

TEST_F(LevelOutcomeTest, TheLastBallLostLosesTheRun) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(Play(1));
    LevelOutcome outcome(1, 1);
    GameParam::Life = 0;
    ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
    ASSERT_TRUE(Watch(outcome, 600));
    EXPECT_FALSE(outcome.Won());
    EXPECT_NE(outcome.Json(1).find("\"result\": \"lost\""), std::string::npos) << outcome.Json(1);
}

}  // namespace
