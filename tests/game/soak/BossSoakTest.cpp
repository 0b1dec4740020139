// Autoplay fights the boss level of every location, headless, with a fixed seed: every boss (the
// eleventh after the tenth) must be beaten, without a crash or an error in the log.
#include <string>

#include "../flow/PlayFixture.h"
#include "engine/ui/Text.h"
#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/WinMenu.h"

namespace {

class BossSoakTest : public PlayFixture, public ::testing::WithParamInterface<int> {};

// Thirty minutes of play per fight at most.
constexpr int FrameLimit = 30 * 60 * 60;

TEST_P(BossSoakTest, AutoplayBeatsTheBossOfTheLocation) {
    const int loc = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(/*autoplay=*/true, /*seed=*/20240601 + static_cast<unsigned>(loc)));
    // The start runs for as long as the pack takes to unpack: seeded again here, the fight itself
    // is the same on every run.
    scene->random.Seed(20240601 + static_cast<unsigned>(loc));
    ASSERT_TRUE(manager->Load(100, loc)) << Log();
    const double began = scene->time.time;
    const bool ended = RunUntil([&] { return parts.win->Shown() || parts.lose->Shown(); }, FrameLimit);
    ASSERT_TRUE(ended) << "boss of location " << loc << " still alive after " << FrameLimit << " frames";
    EXPECT_TRUE(parts.win->Shown()) << "lost: " << parts.lose->title->text;
    EXPECT_TRUE(Manager::Win);
    const Boss* last = parts.bossManager->boss;
    std::printf("location %d: %s after %.0f s of play, the last boss boss_%02d\n", loc,
                parts.win->Shown() ? "won" : "lost", scene->time.time - began, last ? last->type + 1 : 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(EveryLocation, BossSoakTest, ::testing::Range(1, 11));

}  // namespace
