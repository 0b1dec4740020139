// A whole level through the real scene: the win test, lost balls with and without a spare, a
// win and a lost ball in the same frame, the stars, pause and resume through the countdown, and
// saving when the app goes to the background.
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/DangerAnimBord.h"
#include "game/core/GameParam.h"
#include "game/core/GameTimer.h"
#include "game/core/Killzone.h"
#include "game/core/StartTimer.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Platform.h"
#include "game/play/TouchpadUI.h"
#include "game/progress/GameGPS.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/WinMenu.h"

namespace {

class LevelFlowTest : public PlayFixture {
protected:
    Ball* BallInPlay() const {
        for (Ball* b : BallManager::use->balls)
            if (b->obj->ActiveSelf() && !b->Dead && b != Platform::use->isBallMagnet) return b;
        return nullptr;
    }
    // The ball drops straight into the kill zone.
    void Drop(Ball& ball) {
        const eng::Vec2 bottom = manager->killzone->GetTransform().Position();
        ball.parent->SetPosition({bottom.x, Manager::screenRamka[0].y + 0.2f});
        ball.body->SetVelocity({0, -GameParam::speed});
    }
    BlockComp* BlockAt(int x, int y) const { return manager->Cell(x, y)->comp; }
    // The screen the end of the level opened, as the player reads its heading.
    std::string Result() const {
        if (parts.win->Shown()) return "Level won";
        if (parts.lose->Shown()) return "Level lost: " + parts.lose->title->text;
        return std::string();
    }
    int BallIcons() const {
        int n = 0;
        for (eng::Object* b : parts.flow.gameplayMenu->balls) n += b->ActiveSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(LevelFlowTest, OnlySteelLeftIsWonOnTheFirstFrameAfterTheRefresh) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Not the first level: its first win would show the boss teaser before the screen.
    WriteLevel(2, {"block_steel", "", "block_steel"});
    ASSERT_TRUE(manager->Load(2, 1)) << Log();
    EXPECT_FALSE(manager->_load);
    Frames(1);  // the board is refreshed at the end of this frame
    EXPECT_TRUE(manager->_load);
    EXPECT_FALSE(Manager::Win);
    Frames(1);
    EXPECT_TRUE(Manager::Win);
    EXPECT_EQ(Result(), "Level won");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelFlowTest, BlocksAndTurretsKeepALevelFromBeingWon) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A red block and steel, then a turret and steel.
    WriteLevel(1, {"block_red", "block_steel"});
    ASSERT_NO_FATAL_FAILURE(Play(1));
    Frames(30);
    EXPECT_FALSE(Manager::Win);
    EXPECT_EQ(Manager::BlockCounter, 1);
    BlockAt(0, 0)->DestroyBlock();
    Frames(1);
    EXPECT_TRUE(Manager::Win) << "the last breakable block is gone";

    WriteLevel(2, {"item_turel", "", "block_steel"});
    ASSERT_NO_FATAL_FAILURE(Play(2));
    EXPECT_EQ(Manager::ItemCounter, 1);
    Frames(30);
    EXPECT_FALSE(Manager::Win) << "a live turret keeps the level going";
    // Released crystals falling and free crystals in play hold the win too, once they are in
    // the game; the board's own test already covers the unbroken crystal block.
}

TEST_F(LevelFlowTest, ALostBallWithASpareComesBackOnThePaddleAfterTheFlash) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red", "block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(Play(1));
    EXPECT_EQ(GameParam::Life, 2);
    EXPECT_EQ(BallIcons(), 2);
    ASSERT_NO_FATAL_FAILURE(Launch());
    Ball* ball = BallInPlay();
    ASSERT_NE(ball, nullptr);
    Drop(*ball);
    ASSERT_TRUE(RunUntil([&] { return manager->_dead; }, 30)) << "the kill zone never took the ball";
    EXPECT_EQ(GameParam::Life, 2) << "the life goes when the flash is at its height, not before";
    ASSERT_TRUE(RunUntil([&] { return GameParam::Life == 1; }, 30));
    EXPECT_EQ(BallIcons(), 1);
    EXPECT_NE(Platform::use->isBallMagnet, nullptr) << "a new ball waits on the paddle";
    EXPECT_FALSE(Manager::Lose);
    EXPECT_TRUE(RunUntil([&] { return !manager->_dead; }, 30)) << "the flash fades back";
    EXPECT_EQ(manager->dead->color.a, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelFlowTest, LosingTheLastBallWithNoSpareLosesTheLevel) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red", "block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(Play(1));
    GameParam::SetupLife(0);
    ASSERT_NO_FATAL_FAILURE(Launch());
    Drop(*BallInPlay());
    ASSERT_TRUE(RunUntil([&] { return Manager::Lose; }, 60));
    EXPECT_EQ(GameParam::Life, -1);
    EXPECT_FALSE(Manager::GameStarted);
    EXPECT_FALSE(Manager::InGame);
    EXPECT_EQ(Result(), "Level lost: Out of balls");
    EXPECT_EQ(BallIcons(), 0);
    // The decided level ignores a further call: no second life is taken.
    manager->CheckLoseState();
    EXPECT_EQ(GameParam::Life, -1);
}

TEST_F(LevelFlowTest, AWinAndALostBallInTheSameFrameIsAWin) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(2, {"block_red", "block_steel"});
    ASSERT_NO_FATAL_FAILURE(Play(2));
    GameParam::SetupLife(0);  // losing this ball would lose the level
    ASSERT_NO_FATAL_FAILURE(Launch());
    Ball* ball = BallInPlay();
    ASSERT_NE(ball, nullptr);
    // The last block breaks as the ball falls out.
    BlockAt(0, 0)->DestroyBlock();
    Drop(*ball);
    Frames(1);
    EXPECT_TRUE(Manager::Win);
    Frames(60);
    EXPECT_FALSE(Manager::Lose);
    EXPECT_EQ(GameParam::Life, 0) << "the flash after the win takes no life";
    EXPECT_EQ(Result(), "Level won");
}

TEST_F(LevelFlowTest, StarsFollowTheCrystals) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<eng::Object*> stars;
    for (int i = 0; i < 3; ++i) stars.push_back(&scene->CreateObject("Star"));
    const struct {
        int crystals, shown;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {25, 3}};
    for (const auto& c : cases) {
        for (eng::Object* s : stars) s->SetActive(true);
        Manager::Stars(stars, c.crystals);
        int shown = 0;
        for (size_t i = 0; i < stars.size(); ++i) {
            shown += stars[i]->ActiveSelf() ? 1 : 0;
            if (i < static_cast<size_t>(c.shown)) {
                EXPECT_TRUE(stars[i]->ActiveSelf()) << c.crystals << " star " << i;
            }
        }
        EXPECT_EQ(shown, c.shown) << c.crystals;
    }
}

TEST_F(LevelFlowTest, ResumingFromPauseRunsTheCountdownBeforeThePauseClears) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(Play(1));
    ASSERT_NO_FATAL_FAILURE(Launch());
    Ball* ball = BallInPlay();
    ASSERT_NE(ball, nullptr);
    Frames(5);
    manager->SetPause(true);
    EXPECT_TRUE(Manager::Pause);
    const eng::Vec2 frozen = ball->Position();
    int resumed = 0;
    manager->LevelStart([&] {
        ++resumed;
        Manager::Pause = false;
        scene->time.timeScale = 1;
    });
    EXPECT_TRUE(manager->startTimer->Showing());
    Frames(120);  // two seconds with the clock stopped: the countdown runs on real time
    EXPECT_TRUE(manager->startTimer->Showing());
    EXPECT_TRUE(Manager::Pause);
    EXPECT_EQ(ball->Position(), frozen);
    ASSERT_TRUE(RunUntil([&] { return !manager->startTimer->Showing(); }, 120));
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(Manager::Pause);
    EXPECT_FALSE(manager->toLevelStart) << "the resume action runs once";
    EXPECT_EQ(Platform::use->isBallMagnet, nullptr) << "resuming puts no new ball on the paddle";
    Frames(5);
    EXPECT_NE(ball->Position(), frozen);
}

TEST_F(LevelFlowTest, GoingToTheBackgroundSavesAndComingBackReportsTheSecondsAway) {
    ASSERT_NO_FATAL_FAILURE(Start());
    GameTimer* timer = parts.flow.gameTimer;
    std::time_t clock = 1'700'000'000;
    timer->now = [&] { return clock; };
    std::vector<int> reported;
    timer->inGame.Add([&](int seconds) { reported.push_back(seconds); });
    GameParam::AdjustMoney(42);

    applicationPause.Invoke(true);
    EXPECT_TRUE(timer->isPause);
    EXPECT_EQ(GameGPS::GetString("Time", ""), GameTimer::FormatTime(clock));
    // Saved for real: the stored profile has the crystals.
    GameGPS::SetInt("Money", 0);
    GameGPS::LoadBinary();
    EXPECT_EQ(GameGPS::GetInt("Money", 0), 42);

    clock += 125;
    applicationPause.Invoke(false);
    EXPECT_EQ(reported, std::vector<int>{125});
    EXPECT_FALSE(timer->isPause);
    applicationPause.Invoke(false);
    EXPECT_EQ(reported.size(), 1u) << "no second report without a new trip to the background";

    // A level in play pauses on the way back.
    WriteLevel(1, {"block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(Play(1));
    ASSERT_NO_FATAL_FAILURE(Launch());
    applicationPause.Invoke(true);
    clock += 3;
    applicationPause.Invoke(false);
    EXPECT_EQ(reported.back(), 3);
    EXPECT_TRUE(Manager::Pause);
    EXPECT_EQ(scene->time.timeScale, 0);
    // The pause menu's resume goes through the countdown.
    eng::Object* pauseMenu = parts.flow.gameplayMenu->pauseMenu;
    ASSERT_TRUE(pauseMenu->ActiveSelf());
    parts.flow.gameplayMenu->resume->Click();
    EXPECT_FALSE(pauseMenu->ActiveSelf());
    EXPECT_TRUE(manager->startTimer->Showing());
    EXPECT_TRUE(Manager::Pause);
    ASSERT_TRUE(RunUntil([&] { return !manager->startTimer->Showing(); }, 240));
    EXPECT_FALSE(Manager::Pause);
    EXPECT_EQ(scene->time.timeScale, 1);
}

TEST_F(LevelFlowTest, TheWarningBorderFlashesUpHoldsAndPlaysOut) {
    ASSERT_NO_FATAL_FAILURE(Start());
    DangerAnimBord* border = parts.flow.dangerAnimBord;
    eng::Object* obj = border->obj;
    EXPECT_FALSE(obj->ActiveSelf());
    border->Open();
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_TRUE(border->animator->IsInState("IN"));
    Frames(120);
    EXPECT_TRUE(obj->ActiveSelf()) << "held until told to go";
    const float held =
        obj->GetTransform().GetChild(0)->GetObject().GetComponent<eng::SpriteRenderer>()->color.a;
    EXPECT_GT(held, 0.5f);
    obj->GetTransform().localScale = {2, 2};
    border->Open();  // already showing: nothing restarts
    EXPECT_EQ(obj->GetTransform().localScale, (eng::Vec2{2, 2}));

    border->Exit();
    ASSERT_TRUE(RunUntil([&] { return !obj->ActiveSelf(); }, 120)) << "the way out ends by hiding it";
    EXPECT_FALSE(border->animator->GetBool("OUT"));
    border->Open();
    EXPECT_EQ(obj->GetTransform().localScale, (eng::Vec2{1, 1}));
    EXPECT_TRUE(border->animator->IsInState("IN")) << "every showing starts from the beginning";
}

TEST(GameTimerText, TheStoredTimeReadsBackAndBadTextIsRefused) {
    const std::time_t t = 1'700'000'123;
    EXPECT_EQ(GameTimer::ParseTime(GameTimer::FormatTime(t)), t);
    for (const char* bad : {"", "yesterday", "2024-13-45 99:99:99x", "2024-01-02"})
        EXPECT_FALSE(GameTimer::ParseTime(bad)) << bad;
}
