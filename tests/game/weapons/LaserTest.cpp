// The paddle's laser and a boss's laser in the real scene: the beam grows before it fires,
// damages only the first thing on its line once per tick (steel and frozen blocks alike),
// shuts down with its fade-out or stops at once when cleared; an enemy beam hurts the paddle
// on first contact and then per tick, and again on first contact only after touching the border.
#include "WeaponsFixture.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scene/Layers.h"

class LaserTest : public WeaponsFixture {
protected:
    Laser& laser() { return *platform->laser; }
    // Frames until the beam deals damage: the muzzle grows for a second, the beam a little more.
    bool UntilFiring() {
        return FramesUntil([&] { return laser().beam->localScale.x > 0.15f; }, 120);
    }
};

TEST_F(LaserTest, TheBeamDamagesOnlyTheFirstBlockOnItsLineOncePerTick) {
    const int x = PaddleColumn();
    BlockComp* upper = ToughBlock(x, 2, 100);
    BlockComp* lower = ToughBlock(x, 7, 100);
    ASSERT_TRUE(upper && lower);
    laser().Active(5);
    Frames(50);
    EXPECT_EQ(lower->hp, 100) << "no damage while the muzzle is still growing";
    ASSERT_TRUE(UntilFiring());
    Frames(1);
    // Ticks come every rateOfFire plus at most one frame: a second of firing is three or four.
    const int before = lower->hp;
    Frames(60);
    const int dealt = before - lower->hp;
    EXPECT_EQ(dealt % laser().damage, 0);
    EXPECT_GE(dealt / laser().damage, 3);
    EXPECT_LE(dealt / laser().damage, 4);
    EXPECT_EQ(upper->hp, 100) << "the lower block stops the beam";
    EXPECT_NEAR(laser().ContactPoint().y, lower->coll->GetBounds().Min().y, 0.02f);
    EXPECT_TRUE(laser().beam->GetObject().ActiveSelf());
}

TEST_F(LaserTest, SteelAndFrozenBlocksTakeTheNormalDamage) {
    struct Case {
        const char* name;
        const char* kind;
        bool frozen;
    };
    for (const Case& c : {Case{"steel", "block_steel", false}, Case{"frozen", "block_red", true},
                          Case{"plain", "block_red", false}}) {
        manager->NewGame();
        Manager::GameStarted = true;
        BlockComp* b = ToughBlock(PaddleColumn(), 6, 100, c.kind);
        ASSERT_NE(b, nullptr) << c.name;
        if (c.frozen) b->block->SetIce(true);
        laser().Active(5);
        ASSERT_TRUE(UntilFiring()) << c.name;
        ASSERT_TRUE(FramesUntil([&] { return b->hp < 100; }, 30)) << c.name;
        EXPECT_EQ(b->hp, 100 - laser().damage) << c.name << ": one tick, no 100 rule";
    }
}

TEST_F(LaserTest, FiringRunsOutIntoTheFadeOutAndClearStopsAtOnce) {
    laser().Active(0.3f);
    ASSERT_TRUE(UntilFiring());
    bool fadedOut = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            fadedOut = fadedOut || laser().spriteOut->Enabled();
            return !laser().IsActive;
        },
        240));
    EXPECT_TRUE(fadedOut) << "the fade-out beam plays before the laser goes idle";
    EXPECT_FALSE(laser().beam->GetObject().ActiveSelf());

    laser().Active(5);
    ASSERT_TRUE(UntilFiring());
    laser().Clear();
    EXPECT_FALSE(laser().IsActive);
    EXPECT_FALSE(laser().spriteOut->Enabled()) << "no fade-out after a clear";
    EXPECT_FALSE(laser().beam->GetObject().ActiveSelf());
    EXPECT_EQ(laser().muzzle->GetTransform().localScale.x, 0);
    EXPECT_EQ(laser().timer, 0);
}

TEST_F(LaserTest, TheLaserStopsWithTheLevel) {
    laser().Active(5);
    ASSERT_TRUE(UntilFiring());
    platform->LoseBalls();
    EXPECT_FALSE(laser().IsActive) << "the last ball lost";
    laser().Active(5);
    ASSERT_TRUE(UntilFiring());
    manager->ToWin();
    EXPECT_FALSE(laser().IsActive) << "the level won";
}

TEST_F(LaserTest, AnEnemyBeamHurtsOnFirstContactThenPerTickAndAgainOnlyAfterTheBorder) {
    GameParam::health_player = 100;
    GameParam::HP = 100;
    // A boss's laser straight down onto the paddle.
    eng::Object& o = scene->CreateObject("EnemyLaser");
    o.GetTransform().SetPosition({PaddlePos().x, 3});
    o.GetTransform().localRotation = -90;
    auto* enemy = o.AddComponent<Laser>();
    enemy->isEnemy = true;
    enemy->damage = 1;
    enemy->direction = &o.GetTransform();
    enemy->beam = &scene->CreateObject("Beam", &o.GetTransform()).GetTransform();
    enemy->layerMask = manager->playerMask | eng::LayerMask::Of(Layers::Border);
    enemy->Active(100);
    const auto step = [&] {
        enemy->MyUpdate();
        Frames(1);
    };
    int frames = 0;
    while (GameParam::HP == 100 && frames++ < 120) step();
    ASSERT_EQ(GameParam::HP, 99) << "first contact";
    for (int i = 0; i < 12; ++i) step();
    EXPECT_EQ(GameParam::HP, 99) << "nothing more before the first tick";
    for (int i = 0; i < 8; ++i) step();
    EXPECT_EQ(GameParam::HP, 98) << "one tick";

    // Off the paddle the beam rests on the border; back on it, first contact counts again.
    platform->parent->localPosition.x = PaddlePos().x + 3;
    step();
    step();
    const int off = GameParam::HP;
    platform->parent->localPosition.x -= 3;
    step();
    step();
    EXPECT_EQ(GameParam::HP, off - 1) << "first contact again after the border";
}
