// The paddle in the real scene: steering and its gates, mirrored steering, width, the ball that
// waits with its aim line and the launch, the sticky catch, damage, cracks, healing, skins and
// the death that ends in the lose call.
#include <functional>

#include "EmptyBoardFixture.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/StartTimer.h"
#include "game/play/Boost.h"
#include "game/play/EffectPool.h"
#include "game/play/EffectPoolController.h"
#include "game/play/Magnet.h"

// Plays the paddle as a player would: fingers go down, move and lift in world coordinates, frames
// are stepped, and the result is read off the platform's fields. Finger calls take effect in the
// frame that follows, so each is paired with Frames before anything is checked. Width changes,
// fades and timers run over many frames and are waited out first, while a hit, a reset or a medkit
// is checked straight after the call. Health, speed and the win, lose and pause flags are statics
// shared with the game, so tests set the ones they depend on.
class PaddleTest : public EmptyBoardFixture {
protected:
    // The paddle's height: fingers steer anywhere, the paddle keeps its row.
    eng::Vec2 At(float x) const { return {x, PaddlePos().y}; }
    // Lifting the finger with no ball on the paddle opens the boost menu (the boost tests cover
    // it); these steering taps leave it at once, as the HUD's resume would.
    void Tap(float x) {
        // Press and lift get a frame each: the first steers the paddle, the second handles the
        // release. The menu can only be closed after that second frame, because the release is
        // what opens it.
        FingerDown(At(x));
        Frames(1);
        FingerUp(At(x));
        Frames(1);
        LeaveBoostMenu();
    }
    void LeaveBoostMenu() {
        // Does nothing when no menu is showing, so it can follow a tap that a gate has swallowed.
        if (Boost::use && Boost::use->Showing()) Boost::use->ClearResume();
    }
    // The orthographic size is half the view's height, so times the aspect it is half the width.
    // The width is read afresh on each call: with a half-width of 5, a paddle 2 wide may reach 4,
    // one 3 wide only 3.5.
    float MaxX() const { return camera->orthographicSize * camera->Aspect() - PaddleWidth() / 2; }
};

TEST_F(PaddleTest, SteeringIsIgnoredInEveryGatedState) {
    struct Gate {
        const char* name;
        std::function<void()> set, clear;
    };
    // All gates run in one scene, so each clear must fully undo its set, or the next gate would
    // start out blocked.
    const Gate gates[] = {
        {"dead", [&] { platform->Dead = true; }, [&] { platform->Dead = false; }},
        {"lost", [] { Manager::Lose = true; }, [] { Manager::Lose = false; }},
        {"won", [] { Manager::Win = true; }, [] { Manager::Win = false; }},
        {"window in front", [] { Manager::IsAdvisor = true; }, [] { Manager::IsAdvisor = false; }},
        {"paused", [] { Manager::Pause = true; }, [] { Manager::Pause = false; }},
        {"locked", [&] { platform->lockControls = true; }, [&] { platform->lockControls = false; }},
        {"touch overlay", [&] { platform->touchpad->Open(); }, [&] { platform->touchpad->Resume(); }},
        {"glitch", [&] { platform->Glich(5); }, [&] { platform->Glich(0); }},
        {"countdown", [&] { manager->startTimer->obj->SetActive(true); },
         [&] { manager->startTimer->obj->SetActive(false); }},
        {"two fingers",
         [&] {
             // No frame is run here: finger 1 is simply already down when the tap adds finger 0.
             FingerDown({-3, 0}, 1);
         },
         [&] {
             FingerUp({-3, 0}, 1);
             // Lets the lift of finger 1 be handled before the next tap begins.
             Frames(1);
         }},
    };
    ASSERT_NE(manager->startTimer, nullptr);
    for (const Gate& g : gates) {
        // Written directly, so a blocked tap at 2 must leave exactly this 0.
        platform->parent->localPosition.x = 0;
        g.set();
        Tap(2);
        EXPECT_EQ(PaddlePos().x, 0) << g.name;
        g.clear();
        // The same tap has to work once the gate is open. Without this, steering that never worked
        // at all would pass the check above.
        Tap(2);
        EXPECT_FLOAT_EQ(PaddlePos().x, 2) << "steers again once " << g.name << " is over";
    }
}

TEST_F(PaddleTest, AbsoluteSteeringPutsThePaddleUnderTheFingerWithinTheScreen) {
    FingerDown(At(1.5f));
    Frames(1);
    EXPECT_FLOAT_EQ(PaddlePos().x, 1.5f) << "in the same frame";
    FingerMove(At(-1));
    Frames(1);
    EXPECT_FLOAT_EQ(PaddlePos().x, -1);
    // Far beyond the screen, so the paddle must stop at its limit.
    FingerMove(At(20));
    Frames(1);
    EXPECT_FLOAT_EQ(PaddlePos().x, MaxX());
    // Kept now, since MaxX() follows the paddle's width and gives a smaller value after the
    // widening.
    const float narrowMax = PaddlePos().x;
    FingerUp(At(20));
    Frames(1);
    LeaveBoostMenu();
    // A wider paddle near the edge is pushed inwards on the next touch.
    platform->AdjustScale(2);
    // The width grows over several frames; measured earlier, MaxX() would be taken from a paddle
    // still changing.
    ASSERT_TRUE(FramesUntil([&] { return !platform->inSize; }));
    Tap(20);
    EXPECT_LT(PaddlePos().x, narrowMax);
    EXPECT_FLOAT_EQ(PaddlePos().x, MaxX());
}

TEST_F(PaddleTest, RelativeSteeringMovesThePaddleByTheFingersTravel) {
    // Selects relative steering. The finger's travel is added to the paddle: -2 to -1 is +1, so
    // 0.5 becomes 1.5; then -1 to -3.5 is -2.5, so 1.5 becomes -1.
    platform->fullControl = false;
    platform->parent->localPosition.x = 0.5f;
    FingerDown(At(-2));
    Frames(1);
    EXPECT_FLOAT_EQ(PaddlePos().x, 0.5f) << "touching does not move it";
    FingerMove(At(-1));
    Frames(1);
    EXPECT_FLOAT_EQ(PaddlePos().x, 1.5f);
    FingerMove(At(-3.5f));
    Frames(1);
    EXPECT_FLOAT_EQ(PaddlePos().x, -1);
}

TEST_F(PaddleTest, ReverseMirrorsTheSteeringUntilItsTimeRunsOut) {
    platform->Reverse(-1);
    EXPECT_TRUE(platform->revTab->GetObject().ActiveSelf());
    Tap(1.5f);
    EXPECT_FLOAT_EQ(PaddlePos().x, -1.5f);
    // Seconds to frames at 60 per second, halved: 10 seconds would give 300 frames. The tap above
    // has used up a little time too, which the tolerance below absorbs.
    Frames(static_cast<int>(platform->bonusRevTimer * 60 / 2));
    EXPECT_NEAR(platform->revTabIMG->GetTransform().localScale.x, 0.5f, 0.05f) << "half the time left";
    ASSERT_TRUE(FramesUntil([&] { return platform->reverse == 1; }));
    EXPECT_FALSE(platform->revTab->GetObject().ActiveSelf());
    Tap(1.5f);
    EXPECT_FLOAT_EQ(PaddlePos().x, 1.5f);
}

TEST_F(PaddleTest, CracksShowAtExactlySevenFiveAndThreeTenths) {
    GameParam::health_player = 10;
    GameParam::HP = 10;
    struct Case {
        int d;
        int hp, crack;
    };
    // The rows form a chain from 10 health, each starting where the last one ended: 7, 6, 5, 4, 3,
    // then healed to 8 and hit to 7. A crack appears on reaching its threshold, not below it, and
    // healing above seven tenths removes it (-1).
    const Case cases[] = {{-3, 7, 0}, {-1, 6, 0}, {-1, 5, 1}, {-1, 4, 1}, {-1, 3, 2}, {5, 8, -1}, {-1, 7, 0}};
    for (const Case& c : cases) {
        platform->HitBody(c.d);
        // Stops the test here, because later rows build on this health.
        ASSERT_EQ(GameParam::HP, c.hp);
        EXPECT_EQ(platform->crackID, c.crack) << c.hp;
        // The index -1 means no crack and must not reach the crack arrays.
        const bool none = c.crack < 0;
        EXPECT_EQ(platform->baseBody->sprite, none ? nullptr : platform->crackBody[c.crack]) << c.hp;
        EXPECT_EQ(platform->bodyL->sprite, none ? nullptr : platform->crackL[c.crack]) << c.hp;
        EXPECT_EQ(platform->bodyR->sprite, none ? nullptr : platform->crackR[c.crack]) << c.hp;
    }
    // Had the art failed to load, the comparisons above would match null with null and still pass.
    EXPECT_NE(platform->crackBody[0], nullptr) << "the art is there";
}

TEST_F(PaddleTest, HitsFlashRedAndHealingFlashesGreenThenFades) {
    GameParam::health_player = 10;
    GameParam::HP = 5;
    // One hit and one heal, so health goes 5, 4, 5 and ends where it began.
    for (auto [d, colour] : {std::pair{-1, eng::Color(1, 0, 0, 1)}, std::pair{1, eng::Color(0, 1, 0, 1)}}) {
        platform->HitBody(d);
        EXPECT_EQ(platform->hitBody, 1);
        Frames(1);
        for (eng::SpriteRenderer* s : platform->blinkBody) {
            EXPECT_EQ(s->flashColor, colour) << d;
            EXPECT_GT(s->color.a, 0.9f) << d;
        }
        // At 2/60 per frame the fade takes 30 frames; with the one above, 32 have run.
        Frames(31);  // fades at two alpha per second
        for (eng::SpriteRenderer* s : platform->blinkBody) EXPECT_EQ(s->color.a, 0) << d;
    }
    EXPECT_EQ(GameParam::HP, 5);
}

TEST_F(PaddleTest, SkinFollowsTheHealthUpgrade) {
    // Each row sits on or beside a limit: above 15 is skin 3, above 10 skin 2, above 5 skin 1, and
    // 2 to 5 skin 0. The limit itself belongs to the lower skin.
    const std::pair<float, int> cases[] = {{20, 3}, {15.5f, 3}, {15, 2}, {11, 2},
                                           {10, 1}, {6, 1},     {5, 0},  {2, 0}};
    for (auto [health, skin] : cases) {
        GameParam::health_player = health;
        platform->Skin();
        for (eng::SpriteRenderer* s : platform->toSkin) EXPECT_EQ(s->sprite, platform->skins[skin]) << health;
    }
    GameParam::health_player = 1;
    platform->Skin();
    for (eng::SpriteRenderer* s : platform->toSkin) EXPECT_EQ(s->sprite, platform->skins[0]) << "unchanged";
}

TEST_F(PaddleTest, MedkitHealsByTheUpgradeAndSparklesForAWhile) {
    GameParam::health_player = 10;
    GameParam::HP = 4;
    GameParam::medkit_player = 2.7f;
    platform->Medkit();
    // 4 + 2.7 gives 6, not 7: the fraction is dropped.
    EXPECT_EQ(GameParam::HP, 6);
    EXPECT_EQ(platform->particleHP->rateOverTime, 10);
    // Two frames over, for the fraction lost in the cast and for the frame that ends the sparkle.
    Frames(static_cast<int>(platform->timerMedkit * 60) + 2);
    EXPECT_EQ(platform->particleHP->rateOverTime, 0);
}

// The paddle dies: balls burst, it shrinks back to its first width, fades, and the explosion's
// marked frame opens the lose screen.
TEST_F(PaddleTest, DeathEndsInTheLoseCallAtTheExplosionsMarkedFrame) {
    GameParam::health_player = 10;
    GameParam::HP = 2;
    Manager::GameStarted = true;
    Ball* ball = FlyingBall({0, 0}, {0, GameParam::speed});
    // Widened first, so that dying has a width to shrink back from.
    platform->AdjustScale(2);
    ASSERT_TRUE(FramesUntil([&] { return !platform->inSize; }));
    platform->HitBody(-2);
    // No frame has run since the hit, so all of these changes happen inside HitBody itself. Only
    // the shrinking, the fade and the explosion take further frames.
    EXPECT_EQ(GameParam::HP, 0);
    EXPECT_TRUE(platform->Dead);
    EXPECT_TRUE(ball->Dead);
    EXPECT_FALSE(Manager::GameStarted);
    EXPECT_FALSE(platform->box->Enabled());
    EXPECT_FALSE(platform->touchpad->Showing());
    EXPECT_EQ(platform->scaleID, 0);
    ASSERT_NE(platform->deadController, nullptr);
    const int marked = 4;  // the packaged explosion's callback frame
    // The checks on the frame index below rest on this mark, so a changed asset fails here first.
    ASSERT_TRUE(platform->deadController->First()->Marked(marked));

    const EffectPoolController* explosion = nullptr;
    bool lost = false;
    for (int frame = 0; frame < 300 && !lost; ++frame) {
        Frames(1);
        if (!explosion) {
            // The explosion comes from the shared effect pool, so it is recognised by being active
            // and playing the dead controller. Once found it is kept.
            for (const EffectPoolController* e : EffectPool::use->poolControllers)
                if (e->obj->ActiveSelf() && e->controller == platform->deadController) explosion = e;
        }
        if (explosion) {
            EXPECT_FALSE(platform->inSize) << "the explosion waits for the width";
        }
        lost = Logged("lost, the paddle broke");
        // Up to the lose call the explosion must still be short of the mark; in the frame of the
        // call it must be exactly on it.
        if (!lost && explosion) {
            EXPECT_LT(explosion->i, marked);
        }
        if (lost) {
            ASSERT_NE(explosion, nullptr);
            EXPECT_EQ(explosion->i, marked);
        }
    }
    EXPECT_TRUE(lost);
    EXPECT_FALSE(Manager::InGame);
    Frames(2);
    // The lose result stops the clock, with the paddle faded out.
    for (eng::SpriteRenderer* s : platform->toDead) EXPECT_LT(s->color.a, 1e-3f);
    // Damage after death changes nothing.
    platform->HitBody(-1);
    EXPECT_EQ(GameParam::HP, 0);
}

TEST_F(PaddleTest, ResetBringsBackAFreshPaddle) {
    platform->Ready();
    // Kept because the reset clears isBallMagnet, and the ball itself must be seen to go back to
    // the pool.
    Ball* held = platform->isBallMagnet;
    platform->AdjustScale(2);
    platform->Reverse(-1);
    GameParam::HP = 1;
    platform->HitBody(-1);
    ASSERT_TRUE(platform->Dead);
    // Lets the death get under way, so the reset has to undo one that is partly played.
    Frames(20);
    platform->parent->localPosition.x = 3;
    platform->ResetPlatform();
    EXPECT_FALSE(platform->Dead);
    EXPECT_EQ(platform->isBallMagnet, nullptr);
    EXPECT_FALSE(held->obj->ActiveSelf());
    // The first width is back at once, with no frames run for shrinking.
    EXPECT_EQ(platform->box->Size(), platform->scale[0].coll);
    EXPECT_EQ(platform->reverse, 1);
    EXPECT_EQ(platform->crackID, -1);
    // A reset leaves steering locked, so whoever starts play has to unlock it.
    EXPECT_TRUE(platform->lockControls);
    EXPECT_EQ(PaddlePos().x, 0);
    for (eng::SpriteRenderer* s : platform->toDead) EXPECT_EQ(s->color.a, 1);
    EXPECT_TRUE(platform->toBlink->ActiveSelf());
}

TEST_F(PaddleTest, TheWaitingBallAimsStraightUpFromTheCentre) {
    platform->Ready();
    ASSERT_NE(platform->isBallMagnet, nullptr);
    Frames(1);
    const Ball* ball = platform->isBallMagnet;
    EXPECT_FALSE(ball->circle->Enabled());
    // Half the sprite's height above the respawn point, so the ball rests on it instead of being
    // centred on it.
    EXPECT_FLOAT_EQ(ball->parent->localPosition.y,
                    platform->respawn->localPosition.y + ball->sprite->WorldBounds().Size().y / 2);
    const eng::LineRenderer* line = platform->line;
    // The start point, then lineCounts + 1 points for a single straight piece: 12 points if
    // lineCounts were 10.
    ASSERT_EQ(line->PositionCount(), 1 + platform->lineCounts + 1);
    for (int i = 0; i < line->PositionCount(); ++i)
        EXPECT_FLOAT_EQ(line->GetPosition(i).x, ball->Position().x);
    EXPECT_FLOAT_EQ(line->GetPosition(line->PositionCount() - 1).y, platform->reflect->Position().y);
}

TEST_F(PaddleTest, OffCentreTheAimSlantsAndBouncesOffTheWall) {
    platform->Ready();
    FingerDown(At(3));
    Frames(2);
    const eng::LineRenderer* line = platform->line;
    ASSERT_EQ(line->PositionCount(), 1 + 2 * (platform->lineCounts + 1))
        << "two pieces: to the wall and back";
    // Each piece adds lineCounts + 1 points after the shared start, so the first piece ends, at
    // the wall, on that index.
    const eng::Vec2 s = line->GetPosition(0), hit = line->GetPosition(platform->lineCounts + 1),
                    end = line->GetPosition(line->PositionCount() - 1);
    // The aim runs from the ball to a target at the reflect height whose x is the ball's x times
    // the paddle's width. From x = 3 with a width of 2 the target is at 6, a slant of 3 outwards;
    // from x = 0 it is straight up.
    EXPECT_EQ(platform->dir, (eng::Vec2{s.x * platform->box->Size().x, platform->reflect->Position().y} - s));
    EXPECT_LE(hit.x, 5.0f + 1e-4f) << "the wall stands on the screen's edge";
    EXPECT_GT(hit.x, 4.5f);
    EXPECT_LT(end.x, hit.x) << "the bounce turns back into the field";
    EXPECT_GT(end.y, hit.y);
    FingerUp(At(3));
}

TEST_F(PaddleTest, LiftingTheFingerLaunchesTheWaitingBallAndStartsTheLevel) {
    platform->Ready();
    Ball* ball = platform->isBallMagnet;
    FingerDown(At(0));
    Frames(1);
    FingerUp(At(0));
    Frames(1);
    EXPECT_TRUE(Manager::GameStarted);
    EXPECT_EQ(platform->isBallMagnet, nullptr);
    EXPECT_FALSE(platform->showLine);
    EXPECT_EQ(platform->line->PositionCount(), 0);
    // Off the paddle's transform, so the ball no longer moves with it.
    EXPECT_EQ(ball->parent->Parent(), nullptr);
    EXPECT_TRUE(ball->circle->Enabled());
    // The release and the flight are a frame apart: the velocity is checked only after this one.
    Frames(1);
    EXPECT_TRUE(ball->fly);
    EXPECT_NEAR(ball->body->Velocity().x, 0, 1e-5f);
    EXPECT_NEAR(ball->body->Velocity().y, GameParam::speed, 1e-5f);
}

TEST_F(PaddleTest, StickyPaddleCatchesABallAndLetsItGoWhereItWouldHaveFlown) {
    platform->magnet->Setup(true);
    Ball* ball = FlyingBall(PaddlePos() + eng::Vec2{0.4f, 1.2f}, {0, -GameParam::speed});
    ASSERT_TRUE(FramesUntil([&] { return platform->isBallMagnet != nullptr; }));
    EXPECT_EQ(platform->isBallMagnet, ball);
    EXPECT_EQ(ball->parent->Parent(), platform->parent);
    EXPECT_FALSE(ball->circle->Enabled());
    EXPECT_FALSE(ball->trail->Enabled());
    EXPECT_EQ(ball->body->Velocity(), eng::Vec2{});
    EXPECT_NEAR(ball->parent->localPosition.x, 0.4f, 0.02f);
    EXPECT_FLOAT_EQ(ball->parent->localPosition.y,
                    platform->respawn->localPosition.y + ball->sprite->WorldBounds().Size().y / 2);
    // A copy of the direction fixed at the catch, to compare with the launch after the paddle has
    // moved.
    const eng::Vec2 refDir = platform->refDir;
    // The same rule as an ordinary bounce: offset over half the width, with 1 upwards, normalised.
    // With a half-width of 1, 0.4 would give about 0.37.
    EXPECT_NEAR(refDir.x, eng::Vec2(0.4f / (PaddleWidth() / 2), 1).Normalized().x, 0.02f);

    // A second ball bounces off as usual while one is held.
    Ball* other = FlyingBall(PaddlePos() + eng::Vec2{-0.4f, 1.2f}, {0, -GameParam::speed});
    ASSERT_TRUE(FramesUntil([&] { return other->body->Velocity().y > 0; }));
    EXPECT_EQ(platform->isBallMagnet, ball);

    // Carried along with the paddle, then let go when the finger lifts.
    FingerDown(At(-1));
    Frames(1);
    // The ball keeps its offset from the paddle's centre: about -1 + 0.4 = -0.6.
    EXPECT_NEAR(ball->Position().x, -1 + ball->parent->localPosition.x, 1e-5f);
    FingerUp(At(-1));
    Frames(2);
    EXPECT_EQ(platform->isBallMagnet, nullptr);
    EXPECT_EQ(ball->parent->Parent(), nullptr);
    EXPECT_TRUE(ball->circle->Enabled());
    // It leaves along the direction of the catch, although the paddle has since been steered to
    // -1.
    EXPECT_NEAR(ball->body->Velocity().x, refDir.x * GameParam::speed, 1e-4f);
    EXPECT_NEAR(ball->body->Velocity().y, refDir.y * GameParam::speed, 1e-4f);
}

TEST_F(PaddleTest, TheTouchOverlayHandsTheFingerToThePaddle) {
    // Locked beforehand, so that the unlocking can be put down to the overlay's tap.
    platform->lockControls = true;
    platform->touchpad->Open();
    EXPECT_TRUE(platform->touchpad->Showing());
    // This tap goes to the overlay, which closes and frees the paddle; only the next one steers.
    Tap(1);
    EXPECT_FALSE(platform->touchpad->Showing());
    EXPECT_FALSE(platform->lockControls);
    EXPECT_TRUE(platform->box->Enabled());
    Tap(1);
    EXPECT_FLOAT_EQ(PaddlePos().x, 1);
    // Shown for the paused look it still takes the touch (its collider is off).
    platform->touchpad->Pause();
    EXPECT_TRUE(platform->touchpad->Showing());
    Tap(-1);
    EXPECT_FALSE(platform->touchpad->Showing());
}
