// The screens around a level, tapped as a player would: the map, a location's level grid, the
// pre-level window, the HUD's pause menu, and the win and lose screens with the way back.
#include <array>
#include <string>

#include "PlayFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/services/TestAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boss/BossInfo.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/GameParam.h"
#include "game/play/Boost.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Location.h"
#include "game/progress/LocationComp.h"
#include "game/progress/LocationManager.h"
#include "game/ui/Alert.h"
#include "game/ui/AlertButton.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameMessageComp.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/MenuHeader.h"
#include "game/ui/MoveBackground.h"
#include "game/ui/Parallax.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/WinMenu.h"

namespace {

class ScreensTest : public PlayFixture {
protected:
    LocationManager& Locations() const { return *parts.locations; }
    Location& Loc(int id) const { return Locations().locations[static_cast<size_t>(id - 1)]; }
    LocationComp& Button(int lvl) const { return *Locations().comps[static_cast<size_t>(lvl - 1)]; }
    bool Countdown() const { return manager->startTimer->Showing(); }
    int StarsOn(const std::vector<eng::Object*>& stars) const {
        int n = 0;
        for (eng::Object* s : stars) n += s->ActiveSelf() ? 1 : 0;
        return n;
    }
    // The map's current location, then the level's button of its grid: the pre-level window opens.
    void OpenFromMap(int lvl) {
        ASSERT_TRUE(parts.mainScreen->ActiveInHierarchy());
        Tap(*Loc(Manager::locID).coll);
        ASSERT_EQ(parts.menuCat->Shown(), "Levels") << "the tap opened no level grid\n" << Log();
        Tap(*Button(lvl).button);
        ASSERT_TRUE(parts.preGame->Shown()) << "the level button opened no pre-level window";
    }
    // PLAY on the pre-level window, through the countdown to the ball on the paddle.
    void PlayFromWindow() {
        Tap(*parts.preGame->play);
        ASSERT_FALSE(parts.preGame->Shown());
        ASSERT_TRUE(RunUntil([&] { return manager->_load && !Countdown(); }, 600)) << "no level\n" << Log();
        Frames(2);
    }
    // The level's one breakable block breaks after `crystals` were caught: the level is won.
    void WinWith(int crystals) {
        LocationManager::Money = crystals;
        manager->Cell(0, 0)->comp->DestroyBlock();
        ASSERT_NO_FATAL_FAILURE(WaitWinButtons());
    }
    // The first win of a location's first level shows the boss teaser (its fly-in) first.
    void WaitWinButtons() {
        ASSERT_TRUE(RunUntil([&] { return parts.win->Shown() && !parts.win->Opening(); }, 60 * 8))
            << "no win screen";
    }
    eng::Button& WinButton(int i) const { return *parts.win->buttons[static_cast<size_t>(i)]; }
    // Level 1 that ends in a loss as soon as its one ball drops.
    void LoseLevel1() {
        WriteLevel(1, {"block_red", "block_red"});
        ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
        ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
        GameParam::SetupLife(0);
        ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
        ASSERT_TRUE(RunUntil([&] { return parts.lose->Shown(); }, 120)) << Log();
    }
};

TEST_F(ScreensTest, MapGridWindowPlayWinThenNextPlaysTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red", "", "block_steel"});
    WriteLevel(2, {"block_red", "block_steel"});
    ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
    EXPECT_EQ(parts.preGame->level->text, "Level 1");
    EXPECT_EQ(StarsOn(parts.preGame->stars), 0);
    EXPECT_TRUE(Manager::IsAdvisor);
    EXPECT_FALSE(Locations().menu->ActiveSelf()) << "the grid closes behind the window";
    ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
    EXPECT_FALSE(parts.mainScreen->ActiveSelf()) << "the map gives way to the board";
    EXPECT_TRUE(Hud().obj->ActiveSelf());
    EXPECT_EQ(Hud().title->text, "Level 1");

    ASSERT_NO_FATAL_FAILURE(WinWith(6));
    EXPECT_EQ(parts.win->money->text, "6");
    EXPECT_EQ(StarsOn(parts.win->stars), 2) << "6 crystals";
    EXPECT_TRUE(parts.win->next->ActiveSelf());
    EXPECT_EQ(test.analytics->events.size(), 1u) << "the win is reported";
    Tap(WinButton(0));  // NEXT books the win and opens the window of the pointer's level
    EXPECT_EQ(Loc(1).levels[0], 6);
    EXPECT_EQ(Manager::lvlID, 2);
    ASSERT_TRUE(parts.preGame->Shown());
    EXPECT_EQ(parts.preGame->level->text, "Level 2");
    EXPECT_FALSE(parts.preGame->fon->ActiveSelf()) << "over the board, not dimmed";
    ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
    EXPECT_EQ(Manager::PlayedLvl, 2);
    EXPECT_EQ(Manager::BlockCounter, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A tap on the map where no button is, before the first level and after leaving one, is not a
// finger on the paddle: no boost menu opens under the map and the game keeps its speed.
TEST_F(ScreensTest, ATapOnTheMapLeavesThePaddleAndTheBoostMenuAlone) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red", "", "block_steel"});
    const eng::Vec2 empty{360, 380};  // between the planets, above PLAY
    for (int round = 0; round < 2; ++round) {
        input->FingerDown(0, empty);
        Frames(2);
        input->FingerUp(0, empty);
        Frames(2);
        EXPECT_FALSE(manager->boost->Showing()) << "round " << round;
        EXPECT_FALSE(Boost::Active) << "round " << round;
        EXPECT_FLOAT_EQ(scene->time.timeScale, 1) << "round " << round;
        EXPECT_EQ(game.prefs->GetInt(Boost::StartKey, 0), 0) << "the explanation waits for a level";
        if (round == 1) break;
        // Into a level and back to the map, as the pause menu's confirmed leave does.
        ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
        ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
        manager->ToMain();
        Frames(2);
        ASSERT_TRUE(parts.mainScreen->ActiveInHierarchy());
    }
}

// The map's exit asks first (red, with a close control), saves at once, and only its button
// leaves the app.
TEST_F(ScreensTest, ExitAsksSavesAtOnceAndOnlyItsButtonLeaves) {
    int quits = 0;
    game.choices.quit = [&] { ++quits; };
    ASSERT_NO_FATAL_FAILURE(Start());
    GameParam::Money = 321;
    Tap(*parts.mainMenu->exit);
    Alert& alert = *parts.alerts.alert;
    ASSERT_TRUE(alert.Shown());
    EXPECT_EQ(alert.content->text, Localization::Get("game.exit"));
    EXPECT_EQ(alert.buttons->image->color, alert.state.Get(AlertType::red)->face);
    GameGPS::SetInt("Money", 0);
    GameGPS::LoadBinary();
    EXPECT_EQ(GameGPS::GetInt("Money", 0), 321) << "saved before the answer";
    ASSERT_TRUE(alert.buttons->exit_->ActiveSelf());
    Tap(*alert.buttons->exit_->GetComponent<eng::Button>());
    EXPECT_FALSE(alert.Shown());
    EXPECT_EQ(quits, 0) << "closing the question stays in the game";
    Tap(*parts.mainMenu->exit);
    Tap(*alert.buttons->button);
    EXPECT_EQ(quits, 1);
}

TEST_F(ScreensTest, ReplayBooksNothingAndClosingItsWindowReturnsToTheMap) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red"});
    ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
    ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
    ASSERT_NO_FATAL_FAILURE(WinWith(4));
    const int money = GameParam::Money;
    Tap(WinButton(1));  // REPLAY
    EXPECT_FALSE(parts.win->Shown());
    ASSERT_TRUE(parts.preGame->Shown());
    EXPECT_EQ(parts.preGame->level->text, "Level 1");
    EXPECT_EQ(Loc(1).levels[0], Location::NeverPlayed);
    EXPECT_EQ(Manager::lvlID, 1);
    EXPECT_EQ(GameParam::Money, money);
    // Closing the window opened from the win screen ends the level: back to the map.
    Tap(*parts.preGame->close);
    EXPECT_FALSE(parts.preGame->Shown());
    EXPECT_TRUE(parts.mainScreen->ActiveSelf());
    EXPECT_FALSE(Hud().obj->ActiveSelf());
    EXPECT_EQ(Loc(1).levels[0], Location::NeverPlayed);
    EXPECT_FALSE(Manager::IsAdvisor);
}

TEST_F(ScreensTest, QuitBooksTheWinAndReturnsToTheMapWithTheGridShowingItsStars) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red"});
    ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
    ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
    ASSERT_NO_FATAL_FAILURE(WinWith(10));
    EXPECT_EQ(StarsOn(parts.win->stars), 3);
    Tap(WinButton(2));  // QUIT
    EXPECT_FALSE(parts.win->Shown());
    EXPECT_TRUE(parts.mainScreen->ActiveSelf());
    EXPECT_FALSE(Hud().obj->ActiveSelf());
    EXPECT_EQ(parts.mainMenu->moneyCouter->text, std::to_string(GameParam::Money));
    EXPECT_EQ(parts.mainMenu->level->text, "Level 2");

    // The grid: level 1 won with every star, level 2 open with none, level 3 closed.
    Tap(*Loc(1).coll);
    ASSERT_EQ(parts.menuCat->Shown(), "Levels");
    EXPECT_EQ(Button(1).title->text, "1");
    EXPECT_EQ(StarsOn(Button(1).stars), 3);
    EXPECT_EQ(Button(2).title->text, "2");
    EXPECT_EQ(StarsOn(Button(2).stars), 0);
    EXPECT_TRUE(Button(2).button->interactable);
    EXPECT_EQ(Button(3).title->text, "");
    EXPECT_FALSE(Button(3).button->interactable);
    EXPECT_EQ(Button(3).image->sprite, Locations().lockedLevel);
    EXPECT_TRUE(Button(100).locked->ActiveSelf());
    EXPECT_FALSE(Button(100).cross->ActiveSelf());
    // A locked level does not open.
    Tap(*Button(3).button);
    EXPECT_FALSE(parts.preGame->Shown());
    // The header's close returns to the map.
    Tap(*parts.menuCat->header->exit_);
    EXPECT_EQ(parts.menuCat->Shown(), "");
    EXPECT_TRUE(parts.mainScreen->ActiveInHierarchy());
}

TEST_F(ScreensTest, StarsOnTheGridFollowTheCrystalsBooked) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {37, 3}};
    for (size_t i = 0; i < std::size(cases); ++i) Loc(1).levels[i] = cases[i].first;
    Tap(*Loc(1).coll);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(StarsOn(Button(static_cast<int>(i) + 1).stars), cases[i].second)
            << "value " << cases[i].first;
}

TEST_F(ScreensTest, TheGridsBossPanelShowsTheLocationsBossAndItsRatings) {
    ASSERT_NO_FATAL_FAILURE(Start());
    LocationManager& lm = *parts.locations;
    ASSERT_EQ(lm.bossInfos.size(), 3u);
    ASSERT_NE(lm.bossIcon, nullptr);
    Loc(1).bossParams = {2, 0, 5};
    Tap(*Loc(1).coll);
    const int expected[] = {2, 0, 5};
    for (size_t row = 0; row < lm.bossInfos.size(); ++row) {
        int lit = 0;
        for (const eng::Object* pip : lm.bossInfos[row]->objects) lit += pip->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(lit, expected[row]) << "row " << row;
        EXPECT_TRUE(lm.bossInfos[row]->objects.front()->ActiveSelf() == (expected[row] > 0))
            << "the first pips light, row " << row;
    }
    EXPECT_EQ(lm.bossIcon->sprite, Loc(1).bossIcon);
    EXPECT_NE(Loc(1).bossIcon, nullptr) << "the map gives each location its boss's picture";
}

TEST_F(ScreensTest, EachContinueForCrystalsCostsFiveMoreAndAGiveUpReturnsToTheMap) {
    ASSERT_NO_FATAL_FAILURE(Start());
    GameParam::AdjustMoney(17 - GameParam::Money);
    ASSERT_NO_FATAL_FAILURE(LoseLevel1());
    EXPECT_EQ(Loc(1).levels[0], 0) << "the loss is booked as the screen opens";
    EXPECT_EQ(parts.lose->title->text, "Out of balls");
    EXPECT_EQ(parts.lose->buyTitle->text, "5");
    EXPECT_TRUE(parts.lose->buy->interactable);

    Tap(*parts.lose->buy);
    EXPECT_FALSE(parts.lose->Shown());
    EXPECT_EQ(GameParam::Money, 12);
    EXPECT_EQ(GameParam::Life, 1);
    ASSERT_TRUE(RunUntil([&] { return !Countdown() && Platform::use->isBallMagnet; }, 600)) << "no countdown";
    GameParam::SetupLife(0);
    ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
    ASSERT_TRUE(RunUntil([&] { return parts.lose->Shown(); }, 120)) << Log();
    EXPECT_EQ(parts.lose->buyTitle->text, "10");
    Tap(*parts.lose->buy);
    EXPECT_EQ(GameParam::Money, 2);
    ASSERT_TRUE(RunUntil([&] { return !Countdown() && Platform::use->isBallMagnet; }, 600));
    GameParam::SetupLife(0);
    ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
    ASSERT_TRUE(RunUntil([&] { return parts.lose->Shown(); }, 120));
    // 15 is more than the 2 left: the price shows red and the button is off.
    EXPECT_EQ(parts.lose->buyTitle->text, "15");
    EXPECT_FALSE(parts.lose->buy->interactable);
    EXPECT_NE(parts.lose->buyTitle->color, eng::Color::White());
    Tap(*parts.lose->buy);
    EXPECT_TRUE(parts.lose->Shown());
    EXPECT_EQ(GameParam::Money, 2);

    Tap(*parts.lose->giveUp);
    EXPECT_FALSE(parts.lose->Shown());
    EXPECT_TRUE(parts.mainScreen->ActiveSelf());
    EXPECT_EQ(scene->time.timeScale, 1);
    EXPECT_EQ(Manager::lvlID, 1);
    EXPECT_EQ(Loc(1).levels[0], 0);
    EXPECT_EQ(LocationManager::CheckCrystals(1, 1), 0) << "saved";
    // A new level starts at the first price again.
    WriteLevel(1, {"block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
    ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
    EXPECT_EQ(parts.lose->money, LoseMenu::StartPrice);
}

TEST_F(ScreensTest, PauseResumesAfterTheCountdownOrLeavesToTheMap) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
    ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
    // Behind the board the parallax's anchor drifts (its idle animation runs) and the stars scroll.
    EXPECT_NE(manager->parallax->flow->localPosition, (eng::Vec2{0, 0}));
    EXPECT_NE(manager->moveBackground->offset, 0);
    Tap(*Hud().pauseButton);
    ASSERT_TRUE(Hud().pauseMenu->ActiveSelf());
    EXPECT_TRUE(Manager::Pause);
    EXPECT_EQ(scene->time.timeScale, 0);
    Tap(*Hud().resume);
    EXPECT_FALSE(Hud().pauseMenu->ActiveSelf());
    EXPECT_TRUE(Countdown());
    ASSERT_TRUE(RunUntil([&] { return !Countdown(); }, 600));
    Frames(1);
    EXPECT_FALSE(Manager::Pause);
    EXPECT_EQ(scene->time.timeScale, 1);

    Tap(*Hud().pauseButton);
    Tap(*Hud().leave);
    // A red question first: its close control keeps the level, its button leaves.
    Alert& alert = *parts.alerts.alert;
    ASSERT_TRUE(alert.Shown());
    EXPECT_EQ(alert.content->text, Localization::Get("gameplay.exit"));
    ASSERT_TRUE(alert.buttons->exit_->ActiveSelf());
    Tap(*alert.buttons->exit_->GetComponent<eng::Button>());
    EXPECT_FALSE(alert.Shown());
    EXPECT_TRUE(Hud().pauseMenu->ActiveSelf()) << "closing the question stays in the level";
    Tap(*Hud().leave);
    Tap(*alert.buttons->button);
    EXPECT_FALSE(alert.Shown());
    EXPECT_FALSE(Hud().pauseMenu->ActiveSelf());
    EXPECT_TRUE(parts.mainScreen->ActiveSelf());
    EXPECT_FALSE(Hud().obj->ActiveSelf());
    EXPECT_EQ(Loc(1).levels[0], Location::NeverPlayed) << "leaving books nothing";
    EXPECT_EQ(scene->time.timeScale, 1);
}

TEST_F(ScreensTest, AnOpenWindowBlocksTheMapAndThePaddle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red", "block_red"});
    parts.preGame->Open(1, 1, true);
    ASSERT_TRUE(Manager::IsAdvisor);
    Loc(1).Click();  // a tap that reached the marker anyway
    EXPECT_EQ(parts.menuCat->Shown(), "") << "the map takes no tap under a window";
    // The current location's halo holds still under the window, and blinks again after it.
    const eng::Image& halo = *Loc(1).blink;
    const float held = halo.color.a;
    Frames(20);
    EXPECT_EQ(halo.color.a, held);
    parts.preGame->Exit();
    EXPECT_FALSE(Manager::IsAdvisor);
    Frames(20);
    EXPECT_NE(halo.color.a, held);
    Loc(1).Click();
    EXPECT_EQ(parts.menuCat->Shown(), "Levels");
    // Only the current location and completed ones take the tap.
    Locations().Exit();
    Loc(2).Click();
    EXPECT_EQ(parts.menuCat->Shown(), "");

    // In play: the paddle does not follow the finger while a window is up.
    ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
    ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
    Platform* platform = Platform::use;
    const float x0 = platform->parent->Position().x;
    Manager::IsAdvisor = true;
    const eng::Vec2 at = ScreenOf(platform->parent->Position());
    input->FingerDown(1, at);
    Frames(2);
    input->FingerMove(1, at + eng::Vec2{150, 0});
    Frames(10);
    input->FingerUp(1, {});
    Frames(2);
    EXPECT_FLOAT_EQ(platform->parent->Position().x, x0);
}

TEST_F(ScreensTest, PlayWithoutTheLocationsLevelsOpensNothingAndShopAndUpgradeOpenTheirPanels) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Manager::locID = 99;
    Tap(*parts.mainMenu->play);
    EXPECT_FALSE(parts.preGame->Shown());
    EXPECT_TRUE(parts.mainScreen->ActiveSelf());
    Alert& alert = *parts.alerts.alert;
    ASSERT_TRUE(alert.Shown()) << "the player is told the levels are on their way";
    EXPECT_EQ(alert.content->text, Localization::Get("new.levels"));
    EXPECT_FALSE(alert.buttons->exit_->ActiveSelf());
    Tap(*alert.buttons->button);
    EXPECT_FALSE(alert.Shown());
    EXPECT_FALSE(Manager::IsAdvisor);
    Manager::locID = 1;
    Tap(*parts.mainMenu->play);
    EXPECT_TRUE(parts.preGame->Shown()) << "PLAY opens the window of the pointer";
    parts.preGame->Exit();

    // SHOP and UPGRADE open their panels of the category frame; its close leads back.
    const std::pair<eng::Button*, const char*> panels[] = {{parts.mainMenu->shop, "Shop"},
                                                           {parts.mainMenu->upgrade, "Upgrade"}};
    for (const auto& [button, panel] : panels) {
        Tap(*button);
        // The upgrade screen's first visit opens with its explanation: read to its end.
        for (int i = 0; i < 10 && GameMessage::use->comp->Showing(); ++i) {
            GameMessage::use->comp->Click();
            Frames(30);
        }
        EXPECT_EQ(parts.menuCat->Shown(), panel);
        EXPECT_TRUE(Manager::IsAdvisor);
        EXPECT_FALSE(parts.settings.open->GetObject().ActiveSelf())
            << "the gear would cover the close button";
        Tap(*parts.menuCat->header->exit_);
        EXPECT_EQ(parts.menuCat->Shown(), "");
        EXPECT_FALSE(Manager::IsAdvisor);
        EXPECT_TRUE(parts.mainScreen->ActiveSelf());
    }
}

TEST_F(ScreensTest, TheMenuScreensCoverTheWholeScreenAndTakeEveryTap) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Every corner of the screen lands on the main screen, not on the field.
    const eng::Vec2 corners[] = {{1, 1}, {719, 1}, {1, 1279}, {719, 1279}, {360, 640}};
    for (eng::Vec2 at : corners) {
        const eng::Graphic* hit =
            parts.mainScreen->GetComponent<eng::RectTransform>()->GetCanvas()->Raycast(at);
        ASSERT_NE(hit, nullptr) << at.x << "," << at.y;
        EXPECT_TRUE(hit->GetObject().GetTransform().IsChildOf(parts.mainScreen->GetTransform()))
            << at.x << "," << at.y;
    }
}

}  // namespace

// The continue for a rewarded advert, tapped on the lose screen: a watched advert continues the
// level as a bought one does (crystals untouched), a skipped one gives nothing and still counts,
// and after two the button is gone. Offline, or with no advert ready, it never shows.
TEST_F(ScreensTest, AdvertContinuesAtMostTwiceAndOnlyAWatchedOneContinues) {
    ASSERT_NO_FATAL_FAILURE(Start());
    eng::TestAdverts& adverts = *test.adverts;
    bool online = true;
    parts.lose->isOnline = [&online] { return online; };
    adverts.rewardedReady = {false, true};  // the fallback network's is enough
    GameParam::AdjustMoney(40 - GameParam::Money);
    ASSERT_NO_FATAL_FAILURE(LoseLevel1());
    const eng::Object& button = parts.lose->ads->GetObject();

    enum class End { Watched, Skipped };
    struct Round {
        End end;
        bool continues;
        bool buttonAfter;  // still shown on the lose screen after the advert
    };
    const Round rounds[] = {{End::Watched, true, false}, {End::Skipped, false, false}};
    for (size_t i = 0; i < std::size(rounds); ++i) {
        const Round& r = rounds[i];
        SCOPED_TRACE(i);
        ASSERT_TRUE(parts.lose->Shown());
        ASSERT_TRUE(button.ActiveSelf()) << "advert continue offered";
        const size_t shownBefore = adverts.shown.size();
        Tap(*parts.lose->ads);
        ASSERT_EQ(adverts.shown.size(), shownBefore + 1);
        EXPECT_EQ(adverts.shown.back().kind, eng::TestAdverts::Kind::Rewarded);
        EXPECT_EQ(parts.lose->ad, static_cast<int>(i) + 1) << "counted at the request";
        r.end == End::Watched ? adverts.Complete() : adverts.Skip();
        Frames(2);
        EXPECT_EQ(parts.lose->Shown(), !r.continues);
        EXPECT_EQ(GameParam::Money, 40) << "an advert continue costs nothing";
        EXPECT_EQ(parts.lose->buyTitle->text, "5") << "nor raises the price";
        if (r.continues) {
            EXPECT_EQ(GameParam::Life, 1);
            ASSERT_TRUE(RunUntil([&] { return !Countdown() && Platform::use->isBallMagnet; }, 600))
                << "no countdown";
            GameParam::SetupLife(0);
            ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
            ASSERT_TRUE(RunUntil([&] { return parts.lose->Shown(); }, 120)) << Log();
        } else {
            EXPECT_EQ(button.ActiveSelf(), r.buttonAfter);
            Tap(*parts.lose->ads);
            EXPECT_EQ(adverts.shown.size(), shownBefore + 1) << "no third advert";
        }
    }
    // A bought continue, then the third loss of the level: no advert button.
    Tap(*parts.lose->buy);
    ASSERT_FALSE(parts.lose->Shown());
    ASSERT_TRUE(RunUntil([&] { return !Countdown() && Platform::use->isBallMagnet; }, 600));
    GameParam::SetupLife(0);
    ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
    ASSERT_TRUE(RunUntil([&] { return parts.lose->Shown(); }, 120)) << Log();
    EXPECT_FALSE(button.ActiveSelf()) << "two advert continues a level at most";

    // A new level starts the count again; offline or with nothing ready the button stays away.
    Tap(*parts.lose->giveUp);
    struct Offer {
        bool online, ready, shown;
    };
    for (const Offer& o : {Offer{false, true, false}, Offer{true, false, false}, Offer{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "online " << o.online << " ready " << o.ready);
        online = o.online;
        adverts.rewardedReady = {o.ready, false};
        ASSERT_NO_FATAL_FAILURE(LoseLevel1());
        EXPECT_EQ(button.ActiveSelf(), o.shown);
        Tap(*parts.lose->giveUp);
    }
}

// PLAY after a rewarded advert on the pre-level window: watched, the level starts with a life
// more than a plain PLAY gives; skipped, it starts as a plain PLAY. Closing the window takes the
// banner away.
TEST_F(ScreensTest, ThePreLevelAdvertGivesALifeAndASkipStillPlays) {
    ASSERT_NO_FATAL_FAILURE(Start());
    eng::TestAdverts& adverts = *test.adverts;
    bool online = true;
    parts.preGame->isOnline = [&online] { return online; };
    WriteLevel(1, {"block_red", "block_red"});

    adverts.rewardedReady = {false, false};
    ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
    EXPECT_FALSE(parts.preGame->playADS->GetObject().ActiveSelf()) << "no advert ready";
    ASSERT_NO_FATAL_FAILURE(PlayFromWindow());
    const int plainLives = GameParam::Life;
    GameParam::SetupLife(0);
    ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
    ASSERT_TRUE(RunUntil([&] { return parts.lose->Shown(); }, 120)) << Log();
    Tap(*parts.lose->giveUp);

    struct Case {
        bool watched;
        int lives;
    };
    for (const Case& c : {Case{true, plainLives + 1}, Case{false, plainLives}}) {
        SCOPED_TRACE(c.watched ? "watched" : "skipped");
        adverts.rewardedReady = {true, false};
        ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
        ASSERT_TRUE(parts.preGame->playADS->GetObject().ActiveSelf());
        Tap(*parts.preGame->playADS);
        ASSERT_FALSE(adverts.shown.empty());
        EXPECT_EQ(adverts.shown.back().kind, eng::TestAdverts::Kind::Rewarded);
        EXPECT_TRUE(parts.preGame->Shown()) << "the level waits for the advert";
        c.watched ? adverts.Complete() : adverts.Skip();
        Frames(2);
        EXPECT_FALSE(parts.preGame->Shown());
        ASSERT_TRUE(RunUntil([&] { return manager->_load && !Countdown(); }, 600)) << Log();
        EXPECT_EQ(GameParam::Life, c.lives);
        GameParam::SetupLife(0);
        ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
        ASSERT_TRUE(RunUntil([&] { return parts.lose->Shown(); }, 120)) << Log();
        Tap(*parts.lose->giveUp);
    }

    online = false;
    adverts.rewardedReady = {true, true};
    ASSERT_NO_FATAL_FAILURE(OpenFromMap(1));
    EXPECT_FALSE(parts.preGame->playADS->GetObject().ActiveSelf()) << "offline";
    adverts.bannerShown = {true, true};
    Tap(*parts.preGame->close);
    EXPECT_EQ(adverts.bannerShown, (std::array<bool, 2>{false, false})) << "closing hides the banner";
}
