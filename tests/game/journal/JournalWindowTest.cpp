// The journal as a player meets it: tasks counted by the level flow, the marker on the main
// screen's journal button, the window opened by a tap, a ready task taken once for 10 crystals,
// and the values kept in the profile across a new start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../flow/PlayFixture.h"
#include "engine/core/Object.h"
#include "engine/services/TestGameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/boss/BossManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/JournalComp.h"
#include "game/progress/LocationManager.h"
#include "game/scene/CommandLineLevel.h"
#include "game/ui/GMEvent.h"
#include "game/ui/GMEventComp.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/MainMenu.h"
#include "game/ui/SegmentBar.h"

namespace {

// Starts the game and checks the journal from both sides, the counters in its rows and what the
// screen shows for them. Tests raise a counter directly with Add or by playing a level and leaving
// it, then read the row by its task index. One integer per row carries the whole state: counting
// below the target, ready at the target, or Taken once the reward is collected. The marker follows
// from these values, and tests of stored values call Start a second time to have the rows filled
// from the profile.
class JournalWindowTest : public PlayFixture {
protected:
    Journal& J() const { return *parts.journal.journal; }
    JournalComp& Row(int i) const { return *J().comps[static_cast<size_t>(i)]; }
    bool Shown(const eng::Object* o) const { return o->ActiveInHierarchy(); }
    // Reads the marker's own flag, while Shown also needs active parents, so this answer does not
    // depend on what is open around it.
    bool Marker() const { return J().atten->ActiveSelf(); }
    // Counts task i up to one short of its target, as many events would.
    void AlmostDone(int i) {
        while (Row(i).value + 1 < J().Target(i)) J().Add(i);
    }
    // Level 1 of location 1 with nothing to break, won with `crystals` caught and left by QUIT.
    void WinLevel(int lvl, int crystals) {
        WriteLevel(lvl, {"block_steel", "", "block_steel"});
        parts.level->Play(1, lvl);
        // The win comes from running frames, with 900 as the limit before the test gives up and
        // prints the log.
        ASSERT_TRUE(RunUntil([&] { return Manager::Win; }, 900)) << Log();
        // Set after the win and before leaving, because the booking made on the way out must see
        // this number and not what the run itself collected.
        LocationManager::Money = crystals;
        ASSERT_NO_FATAL_FAILURE(QuitWin());
    }
};

TEST_F(JournalWindowTest, AReadyTaskIsTakenOnceForTenCrystalsAndStaysDone) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_FALSE(Marker());
    // One short of the target is the last value at which the row still shows its count and the
    // marker stays off.
    AlmostDone(23);
    EXPECT_FALSE(Marker());
    EXPECT_EQ(Row(23).progress->text,
              std::to_string(J().Target(23) - 1) + "/" + std::to_string(J().Target(23)));
    J().Add(23);
    J().Add(23);  // past the target it stays there
    EXPECT_EQ(Row(23).value, J().Target(23));
    EXPECT_TRUE(Marker()) << "the journal's button shows a task can be taken";

    Tap(*parts.journal.journalButton);
    ASSERT_TRUE(Shown(J().menu)) << "the journal's button opens the window";
    EXPECT_TRUE(Manager::IsAdvisor);
    // The button and the progress text take turns in the same row: a ready task shows the first
    // and hides the second.
    EXPECT_TRUE(Shown(&Row(23).button->GetObject()));
    EXPECT_FALSE(Shown(&Row(23).progress->GetObject()));
    EXPECT_EQ(Row(23).buttonText->text, Localization::Get("take.bt"));
    // A missing key that came back as itself would satisfy the comparison above, so this line
    // makes sure that a real text was found.
    EXPECT_NE(Row(23).buttonText->text, "take.bt");

    const int money = GameParam::Money;
    Tap(*Row(23).button);
    EXPECT_EQ(GameParam::Money, money + Journal::Reward);
    EXPECT_EQ(parts.mainMenu->moneyCouter->text, std::to_string(GameParam::Money))
        << "the main screen shows it";
    const GMEventComp& reward = *parts.alerts.event->comp;
    EXPECT_TRUE(reward.Showing()) << "the reward event shows the crystals";
    EXPECT_EQ(reward.title->text, "10");
    EXPECT_EQ(reward.icon->sprite, J().crisIco);
    // Taken is -1 and lives in the same integer as the count, so collecting the reward also wipes
    // the count.
    EXPECT_EQ(Row(23).value, Journal::Taken);
    EXPECT_FALSE(Marker());
    EXPECT_FALSE(Shown(&Row(23).button->GetObject()));
    EXPECT_EQ(Row(23).progress->text, J().completeTXT);
    EXPECT_EQ(Row(23).progress->color, J().takeColor);
    // Taken for good: no second reward, no more counting.
    Row(23).Click();
    // Counting has to skip a taken row; otherwise -1 would climb back through 0 to the target and
    // the reward could be collected again.
    J().Add(23);
    EXPECT_EQ(GameParam::Money, money + Journal::Reward);
    EXPECT_EQ(Row(23).value, Journal::Taken);

    ASSERT_TRUE(RunUntil([&] { return !reward.Showing(); }, 300)) << "the reward event closes by itself";
    Tap(*parts.journal.close);
    EXPECT_FALSE(Shown(J().menu));
    EXPECT_FALSE(Manager::IsAdvisor);
}

// The journal's button shares the main screen with the map, the settings gear, the crystal
// counter and the developer's hidden spot: every button there must take the taps at its middle.
TEST_F(JournalWindowTest, EveryButtonOfTheMainScreenTakesTheTapsAtItsMiddle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<eng::Button*> buttons;
    parts.mainScreen->GetComponentsInChildren(buttons);
    // Without this check the loop below could pass while the journal's button was not among the
    // buttons it visits.
    ASSERT_NE(std::find(buttons.begin(), buttons.end(), parts.journal.journalButton), buttons.end());
    const eng::UiSystem& ui = *scene->GetSystem<eng::UiSystem>();
    for (const eng::Button* b : buttons) {
        // Asks the UI what a tap at the button's centre would hit, which is how a graphic lying
        // over the button is found.
        const eng::Graphic* hit = ui.Raycast(HeadlessStartTap::CentreOf(*b));
        ASSERT_NE(hit, nullptr) << b->GetObject().name;
        // The graphic hit may be a label or icon inside the button, so the owner is looked up
        // through its parents.
        EXPECT_EQ(hit->GetObject().GetComponentInParent<eng::Button>(), b)
            << b->GetObject().name << " is covered by " << hit->GetObject().name;
    }
}

TEST_F(JournalWindowTest, WithTwoReadyTasksTakingOneKeepsTheMarkerAndBringsTheOtherIntoView) {
    ASSERT_NO_FATAL_FAILURE(Start());
    J().Add(10);  // target 1: ready at once
    AlmostDone(24);
    J().Add(24);  // the last row, below the list's first screen
    J().Open();
    // The opened window gets two frames before its scroll position is taken as the starting point.
    Frames(2);
    const float top = J().scroll->VerticalNormalizedPosition();
    Tap(*Row(10).button);
    EXPECT_TRUE(Marker()) << "task 24 can still be taken";
    // A smaller position lies further down the list, so scrolling towards the last row must lower
    // the value read before the tap.
    EXPECT_LT(J().scroll->VerticalNormalizedPosition(), top) << "the list scrolled down to task 24";
}

TEST_F(JournalWindowTest, ATaskOfTargetOneShowsTheProgressTextUntilItIsReached) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The expectations below hold only for a target of one, where the row shows a fixed text
    // instead of a count such as "0/1".
    ASSERT_EQ(J().Target(17), 1);
    EXPECT_EQ(Row(17).progress->text, J().progressTXT);
    // This test does not open the window, so the objects' own flags are read; Shown would also ask
    // about their parents.
    EXPECT_TRUE(Row(17).progress->GetObject().ActiveSelf());
    EXPECT_FALSE(Row(17).button->GetObject().ActiveSelf());
    J().Add(17);
    EXPECT_TRUE(Row(17).button->GetObject().ActiveSelf());
    EXPECT_FALSE(Row(17).progress->GetObject().ActiveSelf());
}

TEST_F(JournalWindowTest, ALanguageSwitchRebuildsEveryRowsTexts) {
    ASSERT_NO_FATAL_FAILURE(Start());
    J().Add(10);
    Localization& locale = *parts.localization;
    // Stays -1 if no locale has that name, and the assertion after the loop then stops the test
    // before a wrong index is used.
    int russian = -1;
    for (std::size_t i = 0; i < locale.binary.size(); ++i)
        if (locale.binary[i].name == "Russian") russian = static_cast<int>(i);
    ASSERT_GE(russian, 0);
    locale.SwitchLocale(russian);
    // The rows checked cover the different kinds of text: a title, a description, the label of a
    // ready button, the fixed text of a one-step task and a count.
    EXPECT_EQ(Row(0).title->text, "Реванш");
    EXPECT_EQ(Row(24).description->text, "Теряйте мячи");
    EXPECT_EQ(Row(10).buttonText->text, "ЗАБРАТЬ");
    EXPECT_EQ(Row(17).progress->text, "В процессе");
    EXPECT_EQ(Row(3).progress->text, "0/" + std::to_string(J().Target(3)));
    EXPECT_TRUE(Marker()) << "a switch keeps the task ready";
}

TEST_F(JournalWindowTest, TheLevelFlowCountsItsTasks) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Start has already raised task 7, so the steps below compare differences and not absolute
    // values.
    EXPECT_EQ(Row(7).value, 1) << "the game's start counts once";
    auto values = [&] {
        std::vector<int> v;
        for (const JournalComp* c : J().comps) v.push_back(c->value);
        return v;
    };
    // One event of the level flow together with the task indices it must raise.
    struct Step {
        const char* name;
        std::vector<int> counted;  // by one each; every other task stays
        std::function<void()> play;
    };
    // The order matters, as the steps share one profile: level 2 must be won once before its
    // replays, and level 1 before the boss step can book it again.
    const std::vector<Step> steps = {
        {"the very first win, all ten crystals", {8, 21, 10, 11}, [&] { WinLevel(1, 10); }},
        {"a second first win", {8, 21}, [&] { WinLevel(2, 1); }},
        {"a replay to all stars", {11}, [&] { WinLevel(2, 9); }},
        {"a replay below all stars", {}, [&] { WinLevel(2, 1); }},
        {"a boss beaten again",
         {0},
         [&] {
             // The booking of a replayed boss level, as the boss's win screen makes it.
             Manager::PlayedLoc = 1;
             Manager::PlayedLvl = 1;
             // Raised only around AddWin, so that the win in the next step is booked as an
             // ordinary level.
             BossManager::Active = true;
             parts.locations->AddWin();
             BossManager::Active = false;
         }},
        {"the thousandth first win completes the game",
         {8, 21, 17},
         [&] {
             // Puts the counter one below the full number of levels, 999 of 1000, so that the
             // first win of level 3 completes it.
             MainMenu::levelCounter = LocationManager::LevelsPerLocation * LocationManager::MaxLocations - 1;
             WinLevel(3, 0);
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const std::vector<int> before = values();
        ASSERT_NO_FATAL_FAILURE(s.play());
        const std::vector<int> after = values();
        // Visits the unlisted tasks too, so a stray count fails as well. In the first step tasks
        // 8, 10, 11 and 21 must differ by 1 and the others by 0.
        for (std::size_t i = 0; i < before.size(); ++i) {
            const bool counted =
                std::find(s.counted.begin(), s.counted.end(), static_cast<int>(i)) != s.counted.end();
            EXPECT_EQ(after[i] - before[i], counted ? 1 : 0) << "task " << i;
        }
    }
}

TEST_F(JournalWindowTest, AWinOnTheLastHealthPointAdvancesUnnecessaryRisk) {
    // Signed in before the start, so the service is ready when the win reports its progress.
    test.gameServices->SignIn();
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_steel", "", "block_steel"});
    parts.level->Play(1, 1);
    ASSERT_TRUE(RunUntil([&] { return Manager::Win; }, 900)) << Log();
    // The argument is a change, not a new value: from 100 points it would be -99, which leaves 1.
    Hud().AdjastPlayerBar(1 - Hud().player->Value);  // the bar shows one point left
    ASSERT_NO_FATAL_FAILURE(QuitWin());
    const auto& reported = test.gameServices->progress;
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back().first, "unnecessary_risk");
    // Progress is reported in percent, so one win is worth 100 divided by the needed number; a
    // need of 5 would give 20.
    EXPECT_DOUBLE_EQ(reported.back().second, 100.0 / parts.journal.achievements->store[2]);
    EXPECT_TRUE(GameGPS::GetString("Achiev").ends_with(",1")) << "booked and saved with the win";
}

TEST_F(JournalWindowTest, AContinueCountsItsTask) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Crystals to pay for the continue that is bought further down.
    GameParam::AdjustMoney(100);
    WriteLevel(1, {"block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(Play(1));
    // With no lives left, the first dropped ball brings up the lose screen.
    GameParam::SetupLife(0);
    ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
    ASSERT_TRUE(RunUntil([&] { return parts.lose->Shown(); }, 300)) << Log();
    const int before = Row(13).value;
    Tap(*parts.lose->buy);
    EXPECT_EQ(Row(13).value, before + 1);
}

TEST_F(JournalWindowTest, TheValuesSurviveANewStartOneIntegerPerTask) {
    ASSERT_NO_FATAL_FAILURE(Start());
    J().Add(3);
    J().Add(3);
    J().Add(10);
    // Task 10 has a target of one and is ready after a single Add, so this click takes its reward
    // and turns the value into -1.
    Row(10).Click();
    manager->Save();
    const std::string stored = GameGPS::GetString("Journal");
    // 24 commas separate 25 integers, one for each task from 0 to 24.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ','), 24) << stored;
    // Counting from index 0, the 2 at index 3 comes from two Adds, the 1 at index 7 from the start
    // and the -1 at index 10 from the reward taken.
    EXPECT_TRUE(stored.starts_with("0,0,0,2,0,0,0,1,0,0,-1,")) << stored;

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Row(3).value, 2);
    EXPECT_EQ(Row(10).value, Journal::Taken);
    EXPECT_EQ(Row(10).progress->text, J().completeTXT);
    EXPECT_EQ(Row(7).value, 2) << "a second start";
}

TEST_F(JournalWindowTest, StoredValuesOutsideATasksRangeAreHeldToIt) {
    // Too many entries, a text, a value beyond its target, one below "taken": each row keeps
    // within -1..target and the start goes on.
    ASSERT_NO_FATAL_FAILURE(Start());
    // Read by position: 999999 is cut to task 0's target, the text becomes 0, -7 is raised to -1
    // and 3 is kept as it is.
    GameGPS::SetString("Journal", "999999,abc,-7,3");
    GameGPS::Save();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Row(0).value, J().Target(0));
    EXPECT_EQ(Row(1).value, 0);
    EXPECT_EQ(Row(2).value, Journal::Taken);
    EXPECT_EQ(Row(3).value, 3);
    EXPECT_TRUE(Marker()) << "task 0 is at its target";
}

}  // namespace
