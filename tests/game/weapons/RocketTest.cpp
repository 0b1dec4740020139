// The bosses' rockets and plasma shots on their own, flown as the boss fight flies them: they
// home in on the paddle at their turn rate while above it;
// the paddle, the player's shield, a ball, a gun bullet and the laser each end it by their rule,
// a tennis ball lets it fly on, and the ball barrier never stops it.
#include "WeaponsFixture.h"
#include "game/core/GM.h"
#include "game/play/Defence.h"
#include "game/play/PowerField.h"

class RocketTest : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        if (HasFatalFailure()) return;
        MakeRockets();
    }
};

TEST_F(RocketTest, ItTurnsTowardsThePaddleAtItsTurnRateOnlyWhileAboveIt) {
    flight.lookRocket = 2;
    Rocket* r = Launch({3, 4}, 0, 0.02f);
    FlyFrames(1);
    for (int i = 0; i < 10; ++i) {
        const float before = r->parent->Rotation();
        r->MyUpdate();
        const eng::Vec2 to = PaddlePos() - r->parent->Position();
        const float expected = GM::RotationNlerp(before, GM::Rotation2DPivot(to), flight.lookRocket * Step);
        EXPECT_NEAR(std::remainder(r->parent->Rotation() - expected, 360.0f), 0, 1e-3f) << "frame " << i;
        Frames(1);
    }
    // Below the paddle it keeps its heading.
    Rocket* low = Launch({3, PaddlePos().y - 0.5f}, 0, 0.0f);
    FlyFrames(5);
    EXPECT_FLOAT_EQ(low->parent->Rotation(), 0);

    // Without a turn rate it keeps its heading and flies along its right axis.
    flight.lookRocket = 0;
    Rocket* p = Launch({-3, 4}, 0, 0.02f, true);
    FlyFrames(10);
    EXPECT_FLOAT_EQ(p->parent->Rotation(), 0);
    EXPECT_GT(p->parent->Position().x, -3);
    EXPECT_FLOAT_EQ(p->parent->Position().y, 4);
}

TEST_F(RocketTest, EachHitEndsTheRocketByItsRule) {
    struct Case {
        const char* name;
        std::function<void(Rocket&)> hit;  // sets up what meets the rocket
        int score;
        int hp;  // paddle damage
    };
    const int damage = 2;
    const Case cases[] = {
        {"the paddle", [&](Rocket& r) { r.parent->SetPosition(PaddlePos()); }, -Rocket::HitScore, damage},
        {"a ball",
         [&](Rocket& r) {
             Ball* b = FlyingBall(r.parent->Position() + eng::Vec2{0, -1}, {0, 5});
             (void)b;
         },
         Rocket::HitScore, 0},
        {"a gun bullet",
         [&](Rocket& r) {
             platform->gunBullet.Get()->Fire(r.parent->Position() + eng::Vec2{0, -1}, {0, 16});
         },
         GunBullet::ShotDownScore, 0},
        {"the laser",
         [&](Rocket& r) {
             r.parent->SetPosition(PaddlePos() + eng::Vec2{0, 4}), platform->laser->Active(5);
         },
         0, 0},
    };
    for (const Case& c : cases) {
        manager->NewGame();
        Manager::GameStarted = true;
        LocationManager::Score = 0;
        const int hp = GameParam::HP;
        Rocket* r = Launch({PaddlePos().x, 3}, -90, 0);
        c.hit(*r);
        FlyFrames(1);
        for (int i = 0; i < 150 && r->GetObject().ActiveSelf(); ++i) FlyFrames(1);
        EXPECT_FALSE(r->GetObject().ActiveSelf()) << c.name;
        EXPECT_FALSE(r->Active) << c.name;
        EXPECT_EQ(LocationManager::Score, c.score) << c.name;
        EXPECT_EQ(GameParam::HP, hp - c.hp) << c.name;
        platform->laser->Clear();
    }
}

TEST_F(RocketTest, ATennisBallLetsItFlyOn) {
    Rocket* r = Launch({PaddlePos().x, 3}, -90, 0);
    Ball* b = FlyingBall(r->parent->Position() + eng::Vec2{0, -1}, {0, 5});
    b->SetTennis(true);
    FlyFrames(20);
    EXPECT_TRUE(r->GetObject().ActiveSelf());
    EXPECT_FALSE(r->stop);
    EXPECT_EQ(LocationManager::Score, 0);
}

TEST_F(RocketTest, TheShieldStopsItTheBallBarrierDoesNot) {
    manager->defence->Active(1);
    manager->powerField->Active(1);
    ASSERT_TRUE(FramesUntil([&] { return manager->defence->Raised() && manager->powerField->Raised(); }, 60));
    const int hp = GameParam::HP;
    Rocket* r = Launch({PaddlePos().x, PaddlePos().y + 2}, -90, 0.03f);
    ASSERT_TRUE(FramesUntil(
        [&] {
            FlyFrames(1);
            return !r->GetObject().ActiveSelf();
        },
        120));
    EXPECT_EQ(GameParam::HP, hp) << "the shield took it, not the paddle";
    EXPECT_GT(manager->defence->hover->color.a, 0.5f) << "the shield flashed";

    // Under the paddle nothing but the border stops it.
    Rocket* low = Launch({0, PaddlePos().y - 0.3f}, -90, 0.02f);
    const float fieldY = manager->powerField->GetTransform().Position().y;
    ASSERT_TRUE(FramesUntil(
        [&] {
            FlyFrames(1);
            return low->parent->Position().y < fieldY - 0.3f || !low->GetObject().ActiveSelf();
        },
        120));
    EXPECT_TRUE(low->GetObject().ActiveSelf()) << "through the barrier";
}

TEST_F(RocketTest, RemovalByTheLauncher) {
    Rocket* a = Launch({0, 3}, -90, 0);
    a->RemoveRocket(false);
    EXPECT_TRUE(a->stop);
    FlyFrames(1);
    EXPECT_FALSE(a->GetObject().ActiveSelf()) << "a boss's death explodes it; the next step switches it off";
    a->RemoveRocket();
    EXPECT_EQ(LocationManager::Score, 0) << "nothing twice";
    Rocket* b = Launch({0, 3}, -90, 0);
    eng::Ref<Rocket> held(b);
    b->RemoveRocket(true);
    Frames(1);
    EXPECT_FALSE(held) << "a new game destroys it";
}
