// Autoplay plays levels of the packaged pack, headless, with a fixed seed: the first ten of
// location 1 must each end in a win or a loss, and a handful with turrets must be won, all
// without a crash or an error in the log.
#include <string>

#include "../flow/PlayFixture.h"
#include "engine/ui/Text.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/WinMenu.h"

namespace {

using SoakTest = PlayFixture;

// Twenty minutes of play per level at most.
constexpr int FrameLimit = 20 * 60 * 60;

}  // namespace

TEST_F(SoakTest, AutoplayFinishesTheFirstTenLevelsOfLocationOne) {
    ASSERT_NO_FATAL_FAILURE(Start(/*autoplay=*/true, /*seed=*/20240601));
    int wins = 0, losses = 0;
    for (int lvl = 1; lvl <= 10; ++lvl) {
        ASSERT_TRUE(manager->IsLevel(lvl, 1)) << "level " << lvl << " is not in the pack";
        ASSERT_TRUE(manager->Load(lvl, 1)) << Log();
        const double began = scene->time.time;
        const bool ended = RunUntil([&] { return parts.win->Shown() || parts.lose->Shown(); }, FrameLimit);
        ASSERT_TRUE(ended) << "level " << lvl << " still undecided after " << FrameLimit << " frames; "
                           << Manager::BlockCounter << " blocks left";
        (Manager::Win ? wins : losses) += 1;
        std::printf("level %d: %s after %.0f s of play\n", lvl, Manager::Win ? "won" : "lost",
                    scene->time.time - began);
    }
    EXPECT_EQ(wins + losses, 10);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Levels with gun turrets, vortex and block generators: the autoplay, which sees the bullets
// coming as a player does, wins them. Each one shows the turrets break and count for the win. The
// levels are found by what they hold (the first levels with items in three locations), not
// by number: the designer orders every location by measured difficulty, so numbers move. Each
// must be won in one of three fixed seeds, the rule the pack is held to.
TEST_F(SoakTest, AutoplayWinsLevelsWithTurretsAndGenerators) {
    ASSERT_NO_FATAL_FAILURE(Start(/*autoplay=*/true, /*seed=*/20240601));
    int played = 0;
    const struct { int loc, count; } sample[] = {{4, 2}, {7, 2}, {8, 1}};
    for (const auto& [loc, count] : sample) {
        int found = 0;
        for (int lvl = 1; lvl < 100 && found < count; ++lvl) {
            ASSERT_TRUE(manager->Load(lvl, loc)) << Log();
            if (Manager::ItemCounter == 0) continue;
            ++found;
            std::string lost;
            for (int attempt = 0; attempt < 3; ++attempt) {
                if (attempt > 0) {
                    manager->ToMain();
                    scene->random.Seed(20240601 + 1000 * static_cast<unsigned>(attempt));
                    ASSERT_TRUE(manager->Load(lvl, loc)) << Log();
                }
                const bool ended =
                    RunUntil([&] { return parts.win->Shown() || parts.lose->Shown(); }, FrameLimit);
                ASSERT_TRUE(ended) << "location " << loc << " level " << lvl << " still undecided";
                std::printf("location %d level %d, seed %d: %s\n", loc, lvl, attempt + 1,
                            Manager::Win ? "won" : "lost");
                if (Manager::Win) break;
                lost += " " + parts.lose->title->text;
            }
            EXPECT_TRUE(Manager::Win)
                << "location " << loc << " level " << lvl << " lost with every seed:" << lost;
            EXPECT_EQ(Manager::ItemCounter, 0) << "the turrets count for the win";
        }
        played += found;
    }
    EXPECT_EQ(played, 5) << "fewer levels with turrets than expected";
    EXPECT_TRUE(errors.empty()) << errors.front();
}
