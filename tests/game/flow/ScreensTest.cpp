// The screens around a level, tapped as a player would: PLAY on the main screen starts the
// level the progress pointer is on, and CONTINUE on a won or lost level's result leads back.
#include <algorithm>
#include <string>

#include "PlayFixture.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/core/Killzone.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Platform.h"
#include "game/play/TouchpadUI.h"
#include "game/scene/CommandLineLevel.h"
#include "game/scene/HeadlessStartTap.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/MainScreen.h"

namespace {

class ScreensTest : public PlayFixture {
protected:
    bool Countdown() const { return manager->startTimer->Showing(); }
    // PLAY, then the countdown until the ball waits on the paddle.
    void PlayFromMain() {
        ASSERT_TRUE(parts.mainScreen->ActiveInHierarchy());
        Tap(*parts.mainMenu->playButton);
        ASSERT_TRUE(RunUntil([&] { return Countdown(); }, 30)) << "PLAY started no countdown\n" << Log();
        ASSERT_TRUE(RunUntil([&] { return manager->_load && !Countdown(); }, 600))
            << "the countdown never ended";
        Frames(2);
    }
};

TEST_F(ScreensTest, PlayStartsTheLevelOfThePointerWithTheCountdownAndABallOnThePaddle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(parts.loadingScreen->ActiveSelf());
    EXPECT_EQ(parts.mainMenu->levelLabel->text, "Location 1 - Level 1");
    Tap(*parts.mainMenu->playButton);
    ASSERT_TRUE(RunUntil([&] { return Countdown(); }, 30)) << Log();
    EXPECT_FALSE(parts.mainScreen->ActiveSelf()) << "the main screen gives way to the board";
    EXPECT_TRUE(Hud().obj->ActiveSelf());
    EXPECT_EQ(Manager::lvlID, 1);
    ASSERT_TRUE(RunUntil([&] { return manager->_load && !Countdown(); }, 600)) << "the countdown never ended";
    Frames(2);
    ASSERT_NE(Platform::use->isBallMagnet, nullptr) << "no ball waits on the paddle";
    EXPECT_FALSE(Manager::GameStarted);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScreensTest, ASecondTapOnPlayWhileTheLevelComesInStartsItOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    parts.level->Play(1, 1);
    EXPECT_TRUE(parts.level->Starting());
    parts.level->Play(1, 1);
    Frames(3);
    EXPECT_FALSE(parts.level->Starting());
    const auto loaded = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("Level 1 of location 1 loaded");
    });
    EXPECT_EQ(loaded, 1);
}

TEST_F(ScreensTest, AMissingLevelKeepsTheMainScreen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Manager::locID = 99;
    parts.mainMenu->Refresh();
    Tap(*parts.mainMenu->playButton);
    Frames(3);
    EXPECT_TRUE(parts.mainScreen->ActiveSelf());
    EXPECT_FALSE(Hud().obj->ActiveSelf());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("there is no level 1 of location 99"), std::string::npos) << errors.back();
}

TEST_F(ScreensTest, ContinueAfterAWonOrLostLevelReturnsToTheMainScreen) {
    // The loss first: both runs share the data folder, and the loss leaves the pointer where it is.
    for (const bool win : {false, true}) {
        SCOPED_TRACE(win ? "won" : "lost");
        ASSERT_NO_FATAL_FAILURE(Start());
        if (win)
            WriteLevel(1, {"block_steel", "", "block_steel"});  // nothing to break: won at once
        else
            WriteLevel(1, {"block_red", "block_red"});
        ASSERT_NO_FATAL_FAILURE(PlayFromMain());
        if (!win) {
            GameParam::SetupLife(0);
            ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
        }
        ASSERT_TRUE(RunUntil([&] { return win ? Manager::Win : Manager::Lose; }, 120)) << Log();
        ASSERT_TRUE(Hud().resultPanel->ActiveInHierarchy());
        EXPECT_EQ(Hud().result->text, win ? "Level won" : "Level lost: no balls left");
        EXPECT_FALSE(parts.mainScreen->ActiveSelf());

        // The lost level has stopped the clock: the interface still takes the tap.
        Tap(*Hud().continueButton);
        EXPECT_TRUE(parts.mainScreen->ActiveSelf());
        EXPECT_FALSE(Hud().obj->ActiveSelf());
        EXPECT_FALSE(Hud().resultPanel->ActiveSelf());
        EXPECT_FALSE(Manager::Win || Manager::Lose);
        EXPECT_EQ(scene->time.timeScale, 1);
        // A win moves the pointer on, a loss keeps it.
        EXPECT_EQ(parts.mainMenu->levelLabel->text, win ? "Location 1 - Level 2" : "Location 1 - Level 1");

        // And PLAY plays the level the label shows.
        ASSERT_NO_FATAL_FAILURE(PlayFromMain());
        EXPECT_NE(Platform::use->isBallMagnet, nullptr);
        EXPECT_EQ(Manager::PlayedLvl, win ? 2 : 1);
        EXPECT_TRUE(errors.empty()) << errors.front();
        scene.reset();
        GameScene::ResetClassState();
    }
}

TEST_F(ScreensTest, TheMenuScreensCoverTheWholeScreenAndTakeEveryTap) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Every corner of the screen lands on the main screen's backdrop, not on the field.
    const eng::Vec2 corners[] = {{1, 1}, {719, 1}, {1, 1279}, {719, 1279}, {360, 640}};
    for (eng::Vec2 at : corners) {
        const eng::Graphic* hit =
            parts.mainMenu->GetObject().GetComponent<eng::RectTransform>()->GetCanvas()->Raycast(at);
        ASSERT_NE(hit, nullptr) << at.x << "," << at.y;
        EXPECT_TRUE(hit->GetObject().GetTransform().IsChildOf(parts.mainScreen->GetTransform()))
            << at.x << "," << at.y;
    }
}

}  // namespace
