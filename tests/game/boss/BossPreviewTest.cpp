// The boss teaser: the first win of a location's first level flies the location's boss in
// (taking 1 / deltaCurve seconds, with no fight: the boss manager stays inactive) and only then
// opens the win screen; a replayed first level, a level already won and any other level open the
// screen at once. The teaser boss is gone at the next level.
#include "BossFixture.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/progress/LocationManager.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameMessageComp.h"

namespace {

class BossPreviewTest : public BossFixture {
protected:
    // Wins level `lvl` of location 1 (one block), with `replay` set on the win screen.
    void Win(int lvl, bool replay) {
        WriteLevel(lvl, {"block_red"});
        ASSERT_NO_FATAL_FAILURE(Play(lvl));
        parts.win->isReplay = replay;
        manager->Cell(0, 0)->comp->DestroyBlock();
        Frames(2);
        ASSERT_TRUE(Manager::Win);
    }
};

TEST_F(BossPreviewTest, TheFirstWinOfTheFirstLevelFliesTheBossInBeforeTheWinScreen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_LT(LocationManager::use->Value(1, 1), 0) << "level 1 was never won on a fresh profile";
    ASSERT_NO_FATAL_FAILURE(Win(1, false));
    ASSERT_NE(Bosses().boss, nullptr) << "no teaser";
    EXPECT_FALSE(BossManager::Active) << "a teaser is no fight";
    EXPECT_FALSE(parts.win->Shown()) << "the screen waits for the teaser";
    const eng::Vec2 high = TheBoss().parent->Position();
    GameMessageComp& message = *GameMessage::use->boss;
    int frames = 0;
    while (!message.Showing() && frames < 60 * 8) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(message.Showing()) << "the boss introduces itself as it arrives";
    EXPECT_NEAR(frames * Step, 1 / Bosses().deltaCurve, 0.1f) << "the fly-in's length";
    EXPECT_FALSE(parts.win->Shown()) << "the win screen waits for the message";
    message.Click();
    ASSERT_TRUE(RunUntil([&] { return parts.win->Shown(); }, 120))
        << "closing the message opens the win screen";
    EXPECT_LT(TheBoss().parent->Position().y, high.y) << "it came down";
    EXPECT_NEAR((TheBoss().parent->Position() - Bosses().center->Position()).Length(), 0, 1e-3f)
        << "to where a boss stands";
    EXPECT_TRUE(TheBoss().toStart) << "and woke";
    EXPECT_FALSE(BossManager::Active);
    // The next level clears it away.
    ASSERT_NO_FATAL_FAILURE(Play(1));
    EXPECT_EQ(Bosses().boss, nullptr);
}

TEST_F(BossPreviewTest, AReplayAnotherLevelOrAWonFirstLevelOpenTheWinScreenAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const struct {
        const char* what;
        int lvl;
        bool replay;
    } cases[] = {{"a replay of the first level", 1, true},
                 {"the first level won before", 1, false},  // the replay's win was booked
                 {"another level", 2, false}};
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Win(c.lvl, c.replay));
        EXPECT_EQ(Bosses().boss, nullptr) << c.what;
        EXPECT_TRUE(parts.win->Shown()) << c.what;
        LocationManager::use->AddWin();
    }
}

}  // namespace
