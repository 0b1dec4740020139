// Falling bonuses in the real scene: where drops come from and which modes may drop, catching
// and losing them, what each mode does, how timed modes end and stop each other.
#include <algorithm>

#include "HazardFixture.h"

namespace {

// Runs falling bonuses frame by frame and checks which may be offered, what a catch does and how
// effects end. Where a test needs a certain bonus, it clones the template, adds the clone to the
// manager's list and sets it up at a point; drops by chance come from broken blocks, item hits or
// direct attempts. Effects are then read from the paddle, the balls and the running entries. Much
// of this state is class-wide, such as the drop counter, the score and the ball count, so the
// order of setup steps matters.
bool Has(const std::vector<BonusMode>& list, BonusMode m) {
    return std::find(list.begin(), list.end(), m) != list.end();
}

}  // namespace

class BonusTest : public HazardFixture {
protected:
    // A bonus of `mode` caught by the paddle: it falls from just above it.
    void Catch(BonusMode mode) {
        // The template stays untouched; the clone is what falls and is caught.
        const BonusComp* t = Bonuses().GetBonusInst(mode);
        ASSERT_NE(t, nullptr) << EnumNames<BonusMode>::names[static_cast<size_t>(mode)];
        BonusComp* b = BonusComp::Instantiate(*t);
        Bonuses().last.push_back(b);
        // Setup is called on the clone directly, bypassing the manager's own drop attempt, so the
        // count is raised by hand. The tests expect it back at zero once the bonus is caught or
        // lost.
        ++Bonus::Counter;
        b->Setup(PaddlePos() + eng::Vec2{0, 0.6f});
        ASSERT_TRUE(FramesUntil([&] { return !b->Falling(); }, 120)) << "the bonus never reached the paddle";
        Frames(1);  // the effect starts in the frame after the catch
    }
    Ball* OneBall() { return FlyingBall({0, 0}, {0, GameParam::speed}); }
};

// Counting from 1 skips the mode without a bonus. Sprites are compared by pointer, so two
// templates sharing one loaded sprite fail here.
TEST_F(BonusTest, EveryModeButNoneHasATemplateWithItsOwnSprite) {
    std::vector<const eng::Sprite*> seen;
    for (size_t i = 1; i < EnumNames<BonusMode>::names.size(); ++i) {
        const BonusComp* t = Bonuses().GetBonusInst(static_cast<BonusMode>(i));
        ASSERT_NE(t, nullptr) << EnumNames<BonusMode>::names[i];
        ASSERT_NE(t->picture->sprite, nullptr) << EnumNames<BonusMode>::names[i];
        EXPECT_EQ(std::count(seen.begin(), seen.end(), t->picture->sprite), 0)
            << EnumNames<BonusMode>::names[i];
        seen.push_back(t->picture->sprite);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BonusTest, TheOfferFollowsThePaddleTheBallsAndWhatIsAlreadyRunningOrFalling) {
    OneBall();
    ASSERT_TRUE(platform->Min());
    Bonuses().Candidates();
    std::vector<BonusMode> expected;
    for (size_t i = 1; i < EnumNames<BonusMode>::names.size(); ++i)
        if (static_cast<BonusMode>(i) != BonusMode::MinPlatform)
            expected.push_back(static_cast<BonusMode>(i));
    // The whole list is compared, so the order must follow the enum too. Only shrinking is left
    // out, because the paddle is already at its smallest.
    EXPECT_EQ(Bonuses().arr, expected);

    // Four balls: no more balls and no big ball; a running Fire and a falling Ice are left out.
    for (int i = 0; i < 3; ++i) FlyingBall({0.5f * i, 0}, {0, GameParam::speed});
    ASSERT_EQ(BallManager::ballCount, 4);
    Catch(BonusMode::Fire);
    BonusComp* ice = BonusComp::Instantiate(*Bonuses().GetBonusInst(BonusMode::Ice));
    Bonuses().last.push_back(ice);
    // No frame runs between this and the next offer, so the Ice is surely still falling when the
    // candidates are chosen.
    ice->Setup({0, 3});
    Bonuses().Candidates();
    for (BonusMode m :
         {BonusMode::Big, BonusMode::Add2Ball, BonusMode::Add3Ball, BonusMode::Fire, BonusMode::Ice})
        EXPECT_FALSE(Has(Bonuses().arr, m)) << EnumNames<BonusMode>::names[static_cast<size_t>(m)];
    EXPECT_TRUE(Has(Bonuses().arr, BonusMode::MedKit));
}

TEST_F(BonusTest, BrokenBlocksAndHitItemsDropAtMostTwoBonusesAtOnce) {
    OneBall();
    // Blocks broken one after another: about one in ten drops, never more than two fall.
    int attempts = 0;
    // The cap keeps a broken drop from hanging the test. At one chance in ten, 200 misses in a row
    // have odds of about 0.9 to the power 200, below one in a billion.
    while (Falling() == 0 && attempts < 200) {
        BlockComp* b = PlaceBlock(5, 4);
        b->Hit(100, false);
        Frames(1);
        ++attempts;
    }
    ASSERT_EQ(Falling(), 1) << "no drop in " << attempts << " broken blocks";
    EXPECT_GT(attempts, 1);
    EXPECT_LT((FallingBonus()->parent->Position() - manager->Cell(5, 4)->parent->Position()).Length(), 0.3f);
    // Many attempts while it still falls: a second one drops, a third never.
    for (int i = 0; i < 300; ++i) {
        // No frames run in this loop, so nothing can land and the number falling can only grow.
        Bonuses().Setup({0, 2});
        EXPECT_LE(Falling(), Bonus::MaxFalling);
        EXPECT_EQ(Bonus::Counter, Falling());
    }
    EXPECT_EQ(Falling(), Bonus::MaxFalling);

    // A ball hitting an item makes a drop attempt at the contact; a tennis ball never does.
    manager->NewGame();
    platform->lockControls = false;
    PlaceItem(4, 2, "item_crystall");
    Ball* ball = OneBall();
    for (attempts = 0; Falling() == 0 && attempts < 200; ++attempts) {
        // Each attempt puts the ball back below the item and shoots it up; a negative vertical
        // speed means it has bounced. A bounce that does not come within 60 frames just uses up an
        // attempt.
        ball->parent->SetPosition(manager->Cell(4, 4)->parent->Position());
        ball->body->SetVelocity({0, GameParam::speed});
        FramesUntil([&] { return ball->body->Velocity().y < 0; }, 60);
    }
    ASSERT_EQ(Falling(), 1) << "no drop in " << attempts << " item hits";
    ball->SetTennis(true);
    ball->Tennis = true;
    FallingBonus();
    // The list size is compared rather than the number falling, since the earlier bonus may land
    // during these hits. With one falling, the limit of two still leaves room for a drop.
    const int before = static_cast<int>(Bonuses().last.size());
    for (int i = 0; i < 60; ++i) {
        ball->parent->SetPosition(manager->Cell(4, 4)->parent->Position());
        ball->body->SetVelocity({0, GameParam::speed});
        FramesUntil([&] { return ball->body->Velocity().y < 0; }, 60);
    }
    EXPECT_EQ(static_cast<int>(Bonuses().last.size()), before);
}

TEST_F(BonusTest, ACaughtBonusScoresSoundsAndTakesEffect) {
    struct Case {
        BonusMode mode;
        std::function<void()> before;
        std::function<bool()> happened;
    };
    // The lambdas capture this variable by reference, so each check sees the ball made for its own
    // case, not the null it starts with.
    Ball* ball = nullptr;
    // The preparation step makes an effect visible where the starting state would hide it: the
    // paddle is widened to 1 so that shrinking to 0 shows, and two health points are taken so that
    // healing one leaves the maximum minus one.
    const Case cases[] = {
        {BonusMode::Big, nullptr, [&] { return balls->scaleID == 1; }},
        {BonusMode::Add2Ball, nullptr, [&] { return BallManager::ballCount == 2; }},
        {BonusMode::Add3Ball, nullptr, [&] { return BallManager::ballCount == 3; }},
        {BonusMode::MaxPlatform, nullptr, [&] { return platform->scaleID == 1; }},
        {BonusMode::MinPlatform, [&] { platform->AdjustScale(1); }, [&] { return platform->scaleID == 0; }},
        {BonusMode::Dead, nullptr, [&] { return ball->Dead && GameParam::Life == 1; }},
        {BonusMode::Shooter, nullptr, [&] { return platform->isGun; }},
        {BonusMode::Ice, nullptr, [&] { return ball->ice && ball->Ice; }},
        {BonusMode::Fire, nullptr, [&] { return ball->fire && ball->Fire; }},
        {BonusMode::Sticky, nullptr, [&] { return platform->magnet->active; }},
        {BonusMode::MedKit, [&] { platform->HitBody(-2); },
         [&] { return GameParam::HP == GameParam::MaxHP() - 1; }},
        {BonusMode::Blink, nullptr, [&] { return ball->Blink; }},
        {BonusMode::Tennis, nullptr, [&] { return ball->tennis; }},
        {BonusMode::Reverse, nullptr, [&] { return platform->reverse == -1; }},
    };
    for (const Case& c : cases) {
        const char* name = EnumNames<BonusMode>::names[static_cast<size_t>(c.mode)].data();
        manager->NewGame();
        platform->lockControls = false;
        Manager::GameStarted = true;
        ball = OneBall();
        if (c.before) c.before();
        Frames(1);
        // Taken after the preparation, so the difference below holds only what the catch itself
        // scored: 7 for a good bonus, 3 lost for a negative one.
        const int score = LocationManager::Score;
        // A failed assertion inside the helper returns only from the helper; this wrapper stops
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(Catch(c.mode)) << name;
        const bool negative = Bonuses().GetBonusInst(c.mode)->negative;
        EXPECT_EQ(LocationManager::Score - score, negative ? -3 : 7) << name;
        EXPECT_TRUE(c.happened()) << name;
        EXPECT_EQ(Bonus::Counter, 0) << name;
    }
}

TEST_F(BonusTest, TimedModesEndByThemselvesOnePerFrame) {
    Manager::GameStarted = true;
    Ball* ball = OneBall();
    Catch(BonusMode::Big);
    ASSERT_EQ(balls->scaleID, 1);
    const BonusData* big = Bonuses().Running(BonusMode::Big);
    ASSERT_NE(big, nullptr);
    // Seconds left, as the timeout counts up towards the time. With 8 left, for example, 478
    // frames must still show the big ball and 482 must not, a margin of two frames either side of
    // 480.
    const float left = big->time - big->timeout;
    Frames(static_cast<int>(left * 60) - 2);
    EXPECT_EQ(balls->scaleID, 1) << "ended early";
    Frames(4);
    EXPECT_EQ(balls->scaleID, 0);
    EXPECT_EQ(Bonuses().Running(BonusMode::Big), nullptr);

    // Two effects due in the same frame end in two frames running.
    Catch(BonusMode::Sticky);
    Catch(BonusMode::Reverse);
    for (BonusData& d : Bonuses().datas) {
        d.time = 1;
        // One frame adds about 0.017, taking both entries past 1 together. The first caught,
        // Sticky, ends first and Reverse waits for the next frame.
        d.timeout = 0.999f;
    }
    Frames(1);
    EXPECT_FALSE(platform->magnet->active);
    EXPECT_EQ(platform->reverse, -1);
    Frames(1);
    EXPECT_EQ(platform->reverse, 1);
    (void)ball;
}

TEST_F(BonusTest, FireStopsARunningIceWithoutItsEndAction) {
    Manager::GameStarted = true;
    Ball* ball = OneBall();
    Catch(BonusMode::Ice);
    ASSERT_TRUE(ball->ice);
    Catch(BonusMode::Fire);
    EXPECT_EQ(Bonuses().Running(BonusMode::Ice), nullptr);
    EXPECT_TRUE(ball->fire);
    EXPECT_FALSE(ball->ice);
    // The fire runs its own time; the stopped ice never comes back to undo it.
    Frames(60 * 5);
    EXPECT_TRUE(ball->fire);
}

TEST_F(BonusTest, ALostBonusOrOneCaughtAfterTheWinDoesNothing) {
    Manager::GameStarted = true;
    OneBall();
    // Like the catch helper but without waiting, so the caller can follow the bonus whether it is
    // caught or not.
    auto drop = [&](BonusMode mode, eng::Vec2 at) {
        BonusComp* b = BonusComp::Instantiate(*Bonuses().GetBonusInst(mode));
        Bonuses().last.push_back(b);
        ++Bonus::Counter;
        b->Setup(at);
        return b;
    };
    // Starts 3.5 units to the side of the paddle, so it falls past it.
    BonusComp* missed = drop(BonusMode::MaxPlatform, PaddlePos() + eng::Vec2{3.5f, 1});
    // Read before either bonus lands and compared at the end, so it covers both the missed one and
    // the late one.
    const int score = LocationManager::Score;
    ASSERT_TRUE(FramesUntil([&] { return !missed->Falling(); }, 600)) << "never reached the border";
    EXPECT_EQ(platform->scaleID, 0);
    EXPECT_TRUE(Bonuses().datas.empty());
    EXPECT_EQ(Bonus::Counter, 0);

    Manager::Win = true;
    BonusComp* late = drop(BonusMode::MaxPlatform, PaddlePos() + eng::Vec2{0, 0.6f});
    Frames(20);
    // Started right above the paddle, where it would otherwise be caught; after the win it must
    // keep falling until it is lost, and only then give its place in the count back.
    EXPECT_TRUE(late->Falling()) << "switched off at the paddle";
    ASSERT_TRUE(FramesUntil([&] { return !late->Falling(); }, 600));
    EXPECT_EQ(platform->scaleID, 0);
    EXPECT_EQ(LocationManager::Score, score);
    EXPECT_EQ(Bonus::Counter, 0);
}
