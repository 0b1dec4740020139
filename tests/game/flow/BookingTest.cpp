// Wins and losses booked as the player leaves the win screen or as the lose screen opens: the level's stored
// crystals, the progress pointer, the crystals owned, the first-attempt run and the leaderboard's score, all
// kept in the profile.
#include <algorithm>
#include <string>

#include "PlayFixture.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/TestGameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/core/Killzone.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Platform.h"
#include "game/play/TouchpadUI.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Location.h"
#include "game/progress/LocationManager.h"
#include "game/scene/CommandLineLevel.h"
#include "game/scene/HeadlessStartTap.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/MainMenu.h"

namespace {

// Plays level 1 through the real scene, then reads the outcome from the LocationManager, GameParam
// and the GameGPS store. The helpers use ASSERT, which returns only from the function it stands
// in, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
class BookingTest : public PlayFixture {
protected:
    LocationManager& Locations() const { return *manager->locationManager; }
    // Level `lvl` of location 1 as PLAY starts one: the main screen gives way, the countdown runs.
    void PlayLevel(int lvl) {
        parts.level->Play(1, lvl);
        // Waits for both the load and the end of the countdown; either alone would let a test act
        // before play has begun.
        ASSERT_TRUE(RunUntil([&] { return manager->_load && !manager->startTimer->Showing(); }, 600))
            << "the level never started\n"
            << Log();
        ASSERT_EQ(Manager::PlayedLvl, lvl);
    }
    int Value(int lvl, int loc = 1) const {
        // Levels and locations count from 1 and the vectors from 0: Value(7, 2) reads
        // locations[1].levels[6].
        return Locations().locations[static_cast<size_t>(loc - 1)].levels[static_cast<size_t>(lvl - 1)];
    }
    // Level 1 of location 1 with nothing to break: won on the first frame of play.
    void WinLevel1(int crystals, int score) {
        WriteLevel(1, {"block_steel", "", "block_steel"});
        ASSERT_NO_FATAL_FAILURE(PlayLevel(1));
        ASSERT_TRUE(RunUntil([] { return Manager::Win; }, 120)) << Log();
        // What the play gathered: crystals caught and the score of the breaks.
        LocationManager::Money = crystals;
        LocationManager::Score = score;
        // The win is booked on the way out of the screen, so Money and Score have to be set before
        // this call.
        ASSERT_NO_FATAL_FAILURE(QuitWin());
        ASSERT_FALSE(parts.win->Shown()) << "QUIT was not taken";
        ASSERT_TRUE(parts.mainScreen->ActiveSelf());
    }
    // Level 1 lost with its last ball; the result opens.
    void LoseLevel1() {
        WriteLevel(1, {"block_red", "block_red"});
        ASSERT_NO_FATAL_FAILURE(PlayLevel(1));
        // With no lives left, the one ball dropped next decides the level.
        GameParam::SetupLife(0);
        ASSERT_NO_FATAL_FAILURE(LaunchAndDrop());
        ASSERT_TRUE(RunUntil([] { return Manager::Lose; }, 120)) << Log();
    }
    std::vector<std::pair<std::string, std::int64_t>>& Scores() const { return test.gameServices->scores; }
};

TEST_F(BookingTest, AFirstWinAtTheFirstAttemptMovesOnCreditsAndScores) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // AdjustMoney takes a difference, so this brings the balance to exactly 20 whatever it was,
    // and the 4 crystals won below make it 24.
    GameParam::AdjustMoney(20 - GameParam::Money);
    ASSERT_EQ(Value(1), Location::NeverPlayed);
    ASSERT_NO_FATAL_FAILURE(WinLevel1(4, 130));

    EXPECT_EQ(Manager::locID, 1);
    EXPECT_EQ(Manager::lvlID, 2);
    EXPECT_EQ(GameParam::Money, 24);
    // The first win replaces the never-played marker instead of adding to it: -1 becomes 4, not 3.
    EXPECT_EQ(Value(1), 4);
    const std::string stored = GameGPS::GetString("Location_1");
    EXPECT_TRUE(stored.starts_with("4,-1,-1,")) << stored;
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ','), 99) << "100 values";
    EXPECT_EQ(LocationManager::CheckCrystals(1, 1), 4) << "the loader reads what was stored";
    EXPECT_EQ(LocationManager::CheckCrystals(2, 1), -1);
    EXPECT_EQ(Locations().toStars, 1);
    EXPECT_EQ(Locations().totalScores, 130);
    EXPECT_EQ(GameGPS::GetString("TScore"), "130");
    ASSERT_EQ(Scores().size(), 1u);
    EXPECT_EQ(Scores()[0], (std::pair<std::string, std::int64_t>{"leaderboard", 130}));
    // Booking empties the running score, so the next level cannot count these 130 points again.
    EXPECT_EQ(LocationManager::Score, 0);
    EXPECT_EQ(GameGPS::GetInt("lvlID"), 2);
    EXPECT_EQ(GameGPS::GetInt("Money"), 24);
    EXPECT_EQ(GameGPS::GetInt("toStars"), 1);
    EXPECT_EQ(parts.mainMenu->level->text, "Level 2") << "one first win";
    EXPECT_EQ(GameGPS::GetInt("levelCounter"), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BookingTest, AReplayedLevelAddsItsCrystalsWithoutMovingThePointer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(WinLevel1(4, 100));
    // Taken after the first win, so the check below sees only the 3 crystals of the replay.
    const int money = GameParam::Money;
    ASSERT_NO_FATAL_FAILURE(WinLevel1(3, 50));
    EXPECT_TRUE(Manager::IsReplay) << "the loader saw the stored crystals";
    // Crystals of a replay add up: 4 stored plus 3 caught. The score does not, so the total stays
    // at 100 rather than 150.
    EXPECT_EQ(Value(1), 7);
    EXPECT_EQ(LocationManager::CheckCrystals(1, 1), 7);
    EXPECT_EQ(Manager::lvlID, 2);
    EXPECT_EQ(GameParam::Money, money + 3);
    EXPECT_EQ(Locations().toStars, 1);
    EXPECT_EQ(Locations().totalScores, 100) << "a replay adds nothing to the leaderboard";
    EXPECT_EQ(Scores().size(), 1u);
    EXPECT_EQ(LocationManager::Score, 0);
}

TEST_F(BookingTest, ALossAtTheFirstAttemptStoresZeroAndEndsTheRunAndTheLaterWinScoresNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A run of 5 makes the reset visible; from 0 the loss would seem to change nothing.
    Locations().toStars = 5;
    ASSERT_NO_FATAL_FAILURE(LoseLevel1());
    // Booked as the result opens, before CONTINUE.
    EXPECT_EQ(Value(1), 0);
    EXPECT_EQ(Locations().toStars, 0);
    EXPECT_EQ(LocationManager::CheckCrystals(1, 1), 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(GameGPS::GetInt("toStars", -1), 0);
    ASSERT_NO_FATAL_FAILURE(GiveUp());
    EXPECT_EQ(Manager::lvlID, 1);
    EXPECT_EQ(Value(1), 0) << "giving up after a loss books nothing more";

    // Won afterwards: the level counts as won and the pointer moves, but not as a first attempt.
    ASSERT_NO_FATAL_FAILURE(WinLevel1(2, 80));
    EXPECT_EQ(Value(1), 2);
    EXPECT_EQ(Manager::lvlID, 2);
    // The loss already replaced the never-played marker with 0, so this win is no first attempt:
    // the run stays at 0 and the 80 points go nowhere.
    EXPECT_EQ(Locations().toStars, 0);
    EXPECT_EQ(Locations().totalScores, 0);
    EXPECT_TRUE(Scores().empty());

    // A loss on a level already won changes nothing stored.
    ASSERT_NO_FATAL_FAILURE(LoseLevel1());
    EXPECT_EQ(Value(1), 2);
}

TEST_F(BookingTest, TheLastLevelOfALocationLeadsToTheNextUpToTheTenth) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        // The level played, then where the pointer should stand after the win. Level 100 leads to
        // level 1 of the next location, except in location 10, which has no successor and starts
        // over at its own level 1.
        int loc, lvl, wantLoc, wantLvl;
    } cases[] = {{1, 99, 1, 100}, {1, 100, 2, 1}, {3, 100, 4, 1}, {10, 100, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loc) + "/" + std::to_string(c.lvl));
        // The pointer and the played level are set alike because only a win on the pointer moves
        // it.
        Manager::locID = Manager::PlayedLoc = c.loc;
        Manager::lvlID = Manager::PlayedLvl = c.lvl;
        LocationManager::Money = 1;
        Locations().AddWin();
        EXPECT_EQ(Manager::locID, c.wantLoc);
        EXPECT_EQ(Manager::lvlID, c.wantLvl);
        EXPECT_EQ(Value(c.lvl, c.loc), 1);
        EXPECT_EQ(GameGPS::GetInt("locID"), c.wantLoc);
        EXPECT_EQ(LocationManager::CheckCrystals(c.lvl, c.loc), 1);
    }
}

TEST_F(BookingTest, AFirstWinOffThePointerBooksTheLevelButMovesNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Level 1 won without crystals (still 0), the pointer on level 2; then level 1 won again
    // with crystals, and level 7 of location 2 won out of turn.
    ASSERT_NO_FATAL_FAILURE(WinLevel1(0, 10));
    ASSERT_EQ(Value(1), 0);
    ASSERT_EQ(Manager::lvlID, 2);
    // The stored 0 becomes 3, but the level played is 1 while the pointer stands on 2, so the
    // pointer stays.
    ASSERT_NO_FATAL_FAILURE(WinLevel1(3, 10));
    EXPECT_EQ(Value(1), 3);
    EXPECT_EQ(Manager::lvlID, 2) << "level 2 was never won";
    Manager::PlayedLoc = 2;
    Manager::PlayedLvl = 7;
    LocationManager::Money = 2;
    // Calls the booking directly, with no level played; it works from PlayedLoc, PlayedLvl and
    // Money alone here.
    Locations().AddWin();
    EXPECT_EQ(Value(7, 2), 2);
    EXPECT_EQ(Manager::locID, 1);
    EXPECT_EQ(Manager::lvlID, 2);
}

TEST_F(BookingTest, TheHundredthFirstAttemptWinInARowUnlocksProfessional) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Two short of the goal: the win on level 1 makes 99, which must unlock nothing yet, and the
    // one on level 2 makes 100.
    Locations().toStars = 98;
    ASSERT_NO_FATAL_FAILURE(WinLevel1(0, 0));
    EXPECT_TRUE(test.gameServices->unlocked.empty());
    EXPECT_EQ(Value(1), 0) << "won without crystals";
    // Level 2 has never been played, so booking it counts as another first attempt; level 1 again
    // would not extend the run.
    Manager::PlayedLvl = 2;
    Locations().AddWin();
    EXPECT_EQ(Locations().toStars, 100);
    EXPECT_EQ(test.gameServices->unlocked, (std::vector<std::string>{"professional"}));
}

TEST_F(BookingTest, ALevelFromTheDeveloperConsoleBooksNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const int money = GameParam::Money;
    WriteLevel(1, {"block_steel"});
    ASSERT_NO_FATAL_FAILURE(PlayLevel(1));
    // The flag has to go up between the start and the win, which WinLevel1 leaves no room for, so
    // its steps are spelled out here.
    Manager::DevMode = true;
    ASSERT_TRUE(RunUntil([] { return Manager::Win; }, 120)) << Log();
    LocationManager::Money = 5;
    LocationManager::Score = 40;
    ASSERT_NO_FATAL_FAILURE(QuitWin());
    ASSERT_TRUE(parts.mainScreen->ActiveSelf());
    Manager::DevMode = true;  // QUIT's return to the map starts afresh
    // A loss is tried too: outside developer mode it would store 0 for a level never played, as
    // the loss test shows, but here the marker must remain.
    Locations().AddLose();
    EXPECT_EQ(Manager::lvlID, 1);
    EXPECT_EQ(Value(1), Location::NeverPlayed);
    EXPECT_EQ(GameParam::Money, money);
    EXPECT_EQ(Locations().toStars, 0);
    EXPECT_EQ(Locations().totalScores, 0);
    EXPECT_TRUE(Scores().empty());
    EXPECT_FALSE(GameGPS::HasKey("Location_1"));
    EXPECT_EQ(parts.mainMenu->level->text, "Level 1");
}

TEST_F(BookingTest, TheBookedProgressSurvivesANewGameOnTheSameData) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(WinLevel1(6, 210));
    // The scene goes first and the static state is cleared after it, so nothing held in memory can
    // carry the progress over.
    scene.reset();
    GameScene::ResetClassState();
    // A fresh store read from disk, as a new launch would.
    prefs = std::make_unique<eng::Preferences>(storage->PreferencesFile());
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Manager::locID, 1);
    EXPECT_EQ(Manager::lvlID, 2);
    EXPECT_EQ(Value(1), 6);
    // Level 2 was reached but not played, and the marker must survive the reload rather than come
    // back as 0, which would mean a lost first attempt.
    EXPECT_EQ(Value(2), Location::NeverPlayed);
    EXPECT_EQ(Locations().toStars, 1);
    EXPECT_EQ(Locations().totalScores, 210);
    EXPECT_EQ(GameParam::Money, 6);
    EXPECT_EQ(parts.mainMenu->level->text, "Level 2");
    EXPECT_EQ(parts.mainMenu->moneyCouter->text, "6");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
