// The boosts in the real scene: the stacks and their buttons, each boost spending one and
// starting its effect, the HUD countdown of the timed ones and its end, the two shields, and
// the in-play boost menu that slows the game to a tenth and back, with the explanation panel
// on the first opening only.
#include <functional>

#include "WeaponsFixture.h"
#include "engine/core/Object.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/play/BoostFAQ.h"
#include "game/play/BoostTimer.h"
#include "game/play/Defence.h"
#include "game/play/PowerField.h"
#include "game/progress/GameGPS.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"

// Drives the boosts through the built scene the way a player does: a finger lifted from the paddle
// opens the menu, a button's click spends a boost, and frames are then run until the effect shows.
// The helpers bring the menu and paddle into the state a press needs; the tests then read the
// stacks, the HUD slots, the shields and the time scale. Health, score and boost durations are
// static game state, so tests set the values they depend on before pressing.
class BoostTest : public WeaponsFixture {
protected:
    Boost& boost() { return *manager->boost; }
    // Find's result is dereferenced unchecked, so the type must have a button in the scene; None
    // has no stack of its own.
    BoostComp& Button(BoostType t) { return *boost().Find(t); }
    float TimeScale() const { return scene->time.timeScale; }
    // A ball in play, none on the paddle: lifting the finger opens the menu.
    void OpenByLiftingTheFinger() {
        // The detaching goes through the pointer, so it has to come before the pointer is cleared.
        if (platform->isBallMagnet) {
            platform->isBallMagnet->parent->SetParent(nullptr);
            platform->isBallMagnet = nullptr;
        }
        platform->showLine = false;
        // Touch and lift get a frame each, so the game sees a press and then a release.
        FingerDown({0, PaddlePos().y});
        Frames(1);
        FingerUp({0, PaddlePos().y});
        Frames(1);
    }
    // Opens the menu (past its explanation panel), presses a boost's button as a tap would and
    // lets its end-of-frame start run.
    void Press(BoostType t) {
        // The two guards let a test call this with the menu closed, open, or open under its
        // explanation panel.
        if (!boost().Showing()) boost().Open();
        if (boost().fAQ->Showing()) boost().fAQ->Exit();
        Button(t).button->Click();
        Frames(2);
    }
};

TEST_F(BoostTest, AFreshProfileHoldsThreeOfEachAndTheStacksAreClampedAndSaved) {
    for (BoostComp* b : boost().boosts) {
        EXPECT_EQ(b->count, BoostComp::DefaultCount) << BoostComp::Key(b->type);
        EXPECT_EQ(b->counter->text, "3");
    }
    BoostComp& laser = Button(BoostType::Laser);
    // 3 - 10 stops at 0, and the 150 added below stops at 99 rather than 150.
    laser.Adjust(-10);
    EXPECT_EQ(laser.count, 0);
    EXPECT_FALSE(laser.button->interactable) << "an empty stack greys its button";
    boost().Add(150, BoostType::Laser);
    EXPECT_EQ(laser.count, BoostComp::MaxCount);
    EXPECT_EQ(laser.counter->text, "99");
    EXPECT_TRUE(laser.button->interactable);
    boost().Add(1, BoostType::None);
    EXPECT_EQ(Button(BoostType::Medkit).count, 4) << "None adds to every stack";
    manager->Save();
    // The default of -1 makes a key that was never written fail, where 0 could pass for an empty
    // stack. Laser was already full, so the one added to every stack left it at 99.
    EXPECT_EQ(GameGPS::GetInt("Boost_Laser", -1), 99);
    EXPECT_EQ(GameGPS::GetInt("Boost_Medkit", -1), 4);
    EXPECT_EQ(GameGPS::GetInt("Boost_BallShild", -1), 4);
    EXPECT_EQ(GameGPS::GetInt("Boost_PlayerShild", -1), 4);
    // What the profile holds is what the next start shows.
    GameGPS::SetInt("Boost_Laser", 7);
    // The 7 was written to the profile behind the stack's back, so only a fresh read in Init can
    // turn 99 into 7.
    boost().Init();
    EXPECT_EQ(laser.count, 7);
    EXPECT_EQ(laser.counter->text, "7");
}

TEST_F(BoostTest, EachBoostSpendsOneAndStartsItsEffect) {
    struct Case {
        BoostType type;
        std::function<bool()> started;
    };
    // Each condition is checked twice, false before the press and true after it, so an effect left
    // running by an earlier case would be noticed.
    const Case cases[] = {
        {BoostType::BallShild, [&] { return manager->powerField->Raised(); }},
        {BoostType::PlayerShild, [&] { return manager->defence->Raised(); }},
        {BoostType::Laser, [&] { return platform->laser->IsActive; }},
        {BoostType::Medkit, [&] { return GameParam::HP == GameParam::MaxHP(); }},
    };
    for (const Case& c : cases) {
        const char* name = EnumNames<BoostType>::names[static_cast<size_t>(c.type)].data();
        manager->NewGame();
        Manager::GameStarted = true;
        // One point short of full health, or the Medkit's condition would already hold before the
        // press.
        GameParam::HP = GameParam::MaxHP() - 1;
        // Read after NewGame and right before the press, so the difference is this one use.
        const int score = LocationManager::Score;
        EXPECT_FALSE(c.started()) << name;
        Press(c.type);
        EXPECT_EQ(Button(c.type).count, BoostComp::DefaultCount - 1) << name;
        EXPECT_EQ(LocationManager::Score, score + BoostComp::UseScore) << name;
        EXPECT_TRUE(FramesUntil(c.started, 60)) << name;
        // Refill for the next case's new game.
        Button(c.type).Adjust(1);
    }
}

TEST_F(BoostTest, ATimedBoostCountsDownInTheHudAndEndsItsEffect) {
    // Set before the press, because the slot takes its duration from here: its timer reads 2
    // below.
    GameParam::shield_player = 2;
    GameplayMenu& hud = *manager->gameplayMenu;
    ASSERT_FALSE(hud.timers.empty());
    Press(BoostType::PlayerShild);
    BoostTimer* slot = hud.timers.front();
    // A slot's comp tells whether it is taken: it points to the running boost, and null means
    // free.
    ASSERT_EQ(slot->comp, &Button(BoostType::PlayerShild));
    EXPECT_TRUE(slot->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(slot->timer, 2);
    EXPECT_FALSE(Button(BoostType::PlayerShild).button->interactable) << "blocked while it runs";
    ASSERT_TRUE(FramesUntil([&] { return manager->defence->Raised(); }, 60));
    Frames(30);
    EXPECT_EQ(slot->time->text, "1");
    EXPECT_LT(slot->slider->Value(), slot->slider->MaxValue());
    ASSERT_TRUE(FramesUntil([&] { return slot->comp == nullptr; }, 120));
    EXPECT_FALSE(slot->GetObject().ActiveSelf());
    EXPECT_TRUE(Button(BoostType::PlayerShild).button->interactable);
    // Polled, because the shield is still being lowered when the slot is freed and the button
    // comes back.
    EXPECT_TRUE(FramesUntil([&] { return !manager->defence->GetObject().ActiveSelf(); }, 60))
        << "the shield is lowered and put away";
}

TEST_F(BoostTest, WithEverySlotBusyATimedBoostStillStartsButNeverEnds) {
    GameplayMenu& hud = *manager->gameplayMenu;
    // A non-null comp is enough to make a slot count as busy; no laser is actually running.
    for (BoostTimer* slot : hud.timers) slot->comp = &Button(BoostType::Laser);  // all taken
    Press(BoostType::BallShild);
    ASSERT_TRUE(FramesUntil([&] { return manager->powerField->Raised(); }, 60));
    // Freed only once the shield is up, which also shows that a running boost does not claim a
    // slot later.
    for (BoostTimer* slot : hud.timers) slot->comp = nullptr;
    // The shield's full duration converted to frames, plus 30 spare, so a countdown would have
    // ended by now.
    Frames(static_cast<int>(GameParam::shield_ball / Step) + 30);
    EXPECT_TRUE(manager->powerField->Raised()) << "no countdown, no end";
    // The end of the countdown is what normally unblocks the button; without one, it waits for
    // NewGame.
    EXPECT_FALSE(Button(BoostType::BallShild).button->interactable);
    boost().NewGame();
    EXPECT_TRUE(Button(BoostType::BallShild).button->interactable) << "until the stacks are refreshed";
}

TEST_F(BoostTest, TheShieldsStopWhatTheyShouldAndNothingElse) {
    // Raised directly, without the menu or the stacks, so only the shields themselves are tested.
    manager->defence->Active(1);
    manager->powerField->Active(1);
    ASSERT_TRUE(FramesUntil([&] { return manager->defence->Raised() && manager->powerField->Raised(); }, 60));
    // A ball going up passes through the dome; one falling past the paddle bounces off the barrier.
    Ball* up = FlyingBall(PaddlePos() + eng::Vec2{0, 0.4f}, {0, 6});
    // Starts 2.5 to the side of the paddle and already below its height, so the paddle cannot be
    // what returns it.
    Ball* down = FlyingBall({PaddlePos().x + 2.5f, PaddlePos().y - 0.2f}, {0, -6});
    Frames(10);
    EXPECT_GT(up->body->Velocity().y, 0) << "the dome lets balls through";
    // It started 0.4 above the paddle, so passing 0.8 shows that it really travelled and was not
    // held in place.
    EXPECT_GT(up->Position().y, PaddlePos().y + 0.8f);
    EXPECT_GT(down->body->Velocity().y, 0) << "the barrier sends it back up";
    EXPECT_FALSE(down->Dead);
    EXPECT_FALSE(Logged("no child at path") || Logged("has nothing that takes"))
        << "the shields' clips animate what they name";
    // The level's end takes both away at once.
    manager->ToWin();
    // No frame runs after ToWin, so both must be gone immediately, without the lowering seen when
    // a countdown ends.
    EXPECT_FALSE(manager->defence->GetObject().ActiveSelf());
    EXPECT_FALSE(manager->powerField->GetObject().ActiveSelf());
}

TEST_F(BoostTest, TheMenuSlowsTheGameToATenthAndTheFirstOpeningExplainsIt) {
    OpenByLiftingTheFinger();
    ASSERT_TRUE(Boost::Active);
    EXPECT_TRUE(boost().Showing());
    EXPECT_TRUE(platform->lockControls);
    ASSERT_TRUE(boost().fAQ->Showing()) << "the first opening on this device";
    EXPECT_EQ(TimeScale(), 0) << "time stands still under the panel";
    BoostFAQ& faq = *boost().fAQ;
    EXPECT_FALSE(faq.sep->ActiveSelf()) << "the intro page";
    EXPECT_TRUE(faq.iconStart->ActiveSelf());
    EXPECT_EQ(faq.button->text, Localization::Get(faq.nextLabel));
    // One click per page, the last page carrying the closing label. With three pages, clicks one
    // to three show them and the fourth, after the loop, closes the panel.
    for (size_t page = 0; page < faq.lists.size(); ++page) {
        faq.Click();
        EXPECT_EQ(faq.title->text, Localization::Get(faq.lists[page].title));
        // A missing translation would return the key and still satisfy the comparison above.
        EXPECT_NE(faq.title->text, faq.lists[page].title) << "the text, not its key";
        EXPECT_EQ(faq.ico->sprite, faq.lists[page].icon);
        EXPECT_EQ(faq.button->text,
                  Localization::Get(page + 1 == faq.lists.size() ? faq.okLabel : faq.nextLabel));
    }
    EXPECT_TRUE(faq.sep->ActiveSelf());
    EXPECT_FALSE(faq.iconStart->ActiveSelf());
    EXPECT_EQ(TimeScale(), 0);
    faq.Click();
    EXPECT_FALSE(faq.Showing());
    // Closing the panel returns to the menu's speed, not to 1, because the menu beneath it is
    // still open.
    EXPECT_FLOAT_EQ(TimeScale(), Boost::MenuTimeScale) << "the menu's slow motion comes back";
    // This saved flag is what keeps the panel away at the second opening below.
    EXPECT_EQ(game.prefs->GetInt(Boost::StartKey, 0), 1);

    // A touch on the touch area leaves it: full speed, the paddle free.
    FingerDown({0, PaddlePos().y});
    Frames(1);
    FingerUp({0, PaddlePos().y});
    Frames(1);
    // Speed and controls return at once, while the menu itself may take up to 60 more frames to
    // fade.
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_FALSE(platform->lockControls);
    EXPECT_TRUE(FramesUntil([&] { return !boost().Showing(); }, 60)) << "the menu fades away";

    // A choice also leaves it; the panel does not come again.
    boost().Clear();
    Frames(30);
    OpenByLiftingTheFinger();
    ASSERT_TRUE(boost().Showing());
    EXPECT_FALSE(boost().fAQ->Showing());
    EXPECT_FLOAT_EQ(TimeScale(), Boost::MenuTimeScale);
    // The menu is already open without its panel, so this goes straight to the click.
    Press(BoostType::Medkit);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Boost::Active);
    EXPECT_FALSE(platform->lockControls);
    EXPECT_TRUE(FramesUntil([&] { return !boost().Showing(); }, 60)) << "it fades away";
}
