// A boss's scrolling pieces: the first boss's ring of lights scrolls along x by the game's time
// at its template's speed, keeps its offset across, and stands still while the boss is frozen.
#include <cmath>

#include "BossFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class BossTexturesTest : public BossFixture {};

TEST_F(BossTexturesTest, AScrollingPieceMovesWithTheGameTimeAndStopsWhileTheBossIsFrozen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(1));
    manager->GetStarted();
    Boss& boss = TheBoss();
    ASSERT_FALSE(boss.moveds.empty()) << "the first boss's template scrolls its ring";
    const Boss::MovedBG& ring = boss.moveds.front();
    ASSERT_EQ(ring.mode, BackgroundMode::moveX);
    Frames(1);
    const eng::Vec2 before = ring.target->textureOffset;
    Frames(30);
    const eng::Vec2 after = ring.target->textureOffset;
    const float moved = after.x - before.x + (after.x < before.x ? 1.0f : 0.0f);  // it wraps at 1
    EXPECT_NEAR(moved, ring.speed * 30 * Step, 0.01f) << "its speed of a width a second";
    EXPECT_EQ(after.y, ring.saved.y) << "the other axis keeps its offset";
    boss.Freezed();
    Frames(30);
    EXPECT_EQ(ring.target->textureOffset.x, after.x) << "frozen, it stands still";
}

}  // namespace
