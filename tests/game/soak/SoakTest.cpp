// Autoplay plays the first ten levels of location 1 from the packaged pack, headless, with a
// fixed seed: every level must end in a win or a loss, without a crash or an error in the log.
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
