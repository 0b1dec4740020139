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
// coming as a player does, wins them. Each one shows the turrets break and count for the win.
TEST_F(SoakTest, AutoplayWinsLevelsWithTurretsAndGenerators) {
    ASSERT_NO_FATAL_FAILURE(Start(/*autoplay=*/true, /*seed=*/20240601));
    const struct { int loc, lvl; } levels[] = {{4, 32}, {4, 51}, {7, 1}, {8, 1}, {8, 73}};
    for (const auto& l : levels) {
        ASSERT_TRUE(manager->Load(l.lvl, l.loc)) << Log();
        ASSERT_GT(Manager::ItemCounter, 0) << "location " << l.loc << " level " << l.lvl << " has no turret";
        const bool ended = RunUntil([&] { return parts.win->Shown() || parts.lose->Shown(); }, FrameLimit);
        ASSERT_TRUE(ended) << "location " << l.loc << " level " << l.lvl << " still undecided";
        EXPECT_TRUE(Manager::Win) << "location " << l.loc << " level " << l.lvl << ": "
                                  << (parts.lose->Shown() ? parts.lose->title->text : "");
        EXPECT_EQ(Manager::ItemCounter, 0);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}
