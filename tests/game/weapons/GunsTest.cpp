// The paddle's twin guns in the real scene: the Shooter sequence raises the guns, fires exactly
// three volleys of one bullet per gun spaced by gunsRateOfFire and the muzzle flash, and puts
// the guns away; bullets come from a pool that play never grows, and each acts on what it hits.
#include <vector>

#include "WeaponsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"

class GunsTest : public WeaponsFixture {};

TEST_F(GunsTest, ThreeVolleysOfOneBulletPerGunThenTheGunsGoAway) {
    const size_t pooled = platform->gunBullet.items.size();
    platform->GunSet();
    EXPECT_TRUE(platform->isGun);
    std::vector<int> volleyFrames;
    std::vector<int> volleySizes;
    for (int frame = 0; frame < 300 && platform->isGun; ++frame) {
        Frames(1);
        if (const int n = NewBullets()) {
            volleyFrames.push_back(frame);
            volleySizes.push_back(n);
        }
    }
    EXPECT_FALSE(platform->isGun) << "the closing clip ends the sequence";
    EXPECT_FALSE(platform->animator->Enabled());
    ASSERT_EQ(volleyFrames.size(), 3u);
    for (int n : volleySizes) EXPECT_EQ(n, static_cast<int>(platform->guns.size())) << "one bullet per gun";
    const int gap = volleyFrames[1] - volleyFrames[0];
    EXPECT_GT(gap * Step, platform->gunsRateOfFire) << "the rate, plus the muzzle flash";
    EXPECT_NEAR(volleyFrames[2] - volleyFrames[1], gap, 1);
    for (const eng::SpriteRenderer* g : platform->guns) EXPECT_EQ(g->sprite, nullptr);
    EXPECT_EQ(platform->gunBullet.items.size(), pooled) << "the reserved bullets were enough";
    for (GunBullet* b : platform->gunBullet.items) {
        ASSERT_TRUE(b->GetObject().ActiveSelf() ? b->body->Velocity().y > 0 : true);
    }
    // Every bullet ends at the top border and goes back to the pool.
    EXPECT_TRUE(FramesUntil([&] { return platform->gunBullet.ActiveCount() == 0; }, 120));
}

TEST_F(GunsTest, ANewGameHalfWayThroughTheVolleysPutsTheGunsAway) {
    platform->GunSet();
    ASSERT_TRUE(FramesUntil([&] { return NewBullets() > 0; }, 60));
    manager->NewGame();
    EXPECT_FALSE(platform->isGun) << "else the Shooter could never raise them again";
    Frames(60);
    EXPECT_EQ(NewBullets(), 0) << "no volley after the reset";
    platform->GunSet();
    EXPECT_TRUE(FramesUntil([&] { return NewBullets() > 0; }, 60)) << "the guns work again";
}

TEST_F(GunsTest, ABulletActsOnTheFirstThingItHits) {
    struct Case {
        const char* name;
        const char* kind;
        bool frozen;
        int damage;  // -1: broken
    };
    const Case cases[] = {
        {"plain block", "block_red", false, 1},
        {"frozen block", "block_red", true, GunBullet::FrozenDamage},
        {"steel", "block_steel", false, -1},
    };
    for (const Case& c : cases) {
        manager->NewGame();
        BlockComp* b = ToughBlock(PaddleColumn(), 5, c.damage < 0 ? 0 : 200, c.kind);
        ASSERT_NE(b, nullptr) << c.name;
        if (c.frozen) b->block->SetIce(true);
        const int hp = b->hp;
        GunBullet* bullet = platform->gunBullet.Get();
        bullet->Fire(PaddlePos() + eng::Vec2{0, 0.5f}, {0, platform->gunsBulletSpeed});
        ASSERT_TRUE(FramesUntil([&] { return !bullet->GetObject().ActiveSelf(); }, 120)) << c.name;
        if (c.damage < 0)
            EXPECT_TRUE(b->hp < 0 || manager->Cell(PaddleColumn(), 5)->comp != b) << c.name << " breaks";
        else
            EXPECT_EQ(b->hp, hp - c.damage) << c.name;
    }
}
