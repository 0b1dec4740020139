// Autoplay fights the boss level of every location, headless, with fixed seeds: every boss (the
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
// The rule every level of the pack is held to: won by the autoplay in at least one of three fixed
// seeds. A fight is long enough that any change to what draws random numbers (a new window, a new
// effect) deals a different fight, and the hardest bosses leave the autoplay a point of health or
// two: one seed alone made this test flip with unrelated work.
constexpr int Seeds = 3;

TEST_P(BossSoakTest, AutoplayBeatsTheBossOfTheLocation) {
    const int loc = GetParam();
    const unsigned base = 20240601 + static_cast<unsigned>(loc);
    ASSERT_NO_FATAL_FAILURE(Start(/*autoplay=*/true, base));
    bool won = false;
    std::string lost;
    for (int attempt = 0; attempt < Seeds && !won; ++attempt) {
        if (attempt > 0) manager->ToMain();  // back to the map after a lost fight
        // The start runs for as long as the pack takes to unpack: seeded again here, the fight
        // itself is the same on every run.
        scene->random.Seed(base + 1000 * static_cast<unsigned>(attempt));
        ASSERT_TRUE(manager->Load(100, loc)) << Log();
        const double began = scene->time.time;
        const bool ended = RunUntil([&] { return parts.win->Shown() || parts.lose->Shown(); }, FrameLimit);
        ASSERT_TRUE(ended) << "boss of location " << loc << " still alive after " << FrameLimit << " frames";
        won = parts.win->Shown() && Manager::Win;
        if (!won) lost += " " + parts.lose->title->text;
        const Boss* last = parts.bossManager->boss;
        std::printf("location %d, seed %d: %s after %.0f s of play, the last boss boss_%02d\n", loc,
                    attempt + 1, won ? "won" : "lost", scene->time.time - began, last ? last->type + 1 : 0);
    }
    EXPECT_TRUE(won) << "lost with every seed:" << lost;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(EveryLocation, BossSoakTest, ::testing::Range(1, 11));

}  // namespace
