// The start of the game, driven frame by frame: wake, load, the start chain, the start button
// and the main screen.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "SceneFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/progress/AES.h"
#include "game/progress/GameGPS.h"
#include "game/progress/GameGPSLoader.h"
#include "game/progress/LocationManager.h"
#include "game/scene/HeadlessStartTap.h"
#include "game/scene/LoadingScreenScene.h"
#include "game/ui/MainMenu.h"

using StartChainTest = SceneFixture;

// Drives the scene frame by frame from Build to the main screen and reads the result from log
// lines, widgets and event counters. With a signed-in service the chain fits in three frames;
// without one the start waits ten seconds, counted as frames at 60 a second. Preferences and a
// stored profile are set before Build, so that the chain meets them as it runs, and listeners are
// added after it because the objects they belong to come from Build.
TEST_F(StartChainTest, WakeLoadProfileManagerStartButtonMainScreen) {
    test.gameServices->SignIn();
    prefs->SetInt("NPAConsent", 1);  // a later start: the consent question is not in the way
    Build();
    EXPECT_TRUE(parts.loadingScreen->ActiveSelf());
    EXPECT_FALSE(parts.startButton->GetObject().ActiveSelf());
    EXPECT_FALSE(parts.loader->StartShown()) << "the window's frames come unpaced until it is";
    EXPECT_FALSE(parts.mainScreen->ActiveSelf());
    EXPECT_EQ(Manager::use, nullptr) << "the manager is inert until the profile is in";

    Frames(3);  // services ready at once: the cloud answers its open and its read a frame each
    const char* order[] = {"Loader: awake",
                           "Loader: start sequence",
                           "Loader: level pack ready",
                           "Loader: game services ready",
                           "Profile: none stored",
                           "Saved game data has been retrieved successfully!",
                           "The saved game has no data!",
                           "GameServices: Tester",
                           "Manager: initialised at location 1, level 1",
                           "Loader: start button shown"};
    // Starting from -1 makes a missing line fail as well, since LineIndex gives -1 for it; a line
    // found before its predecessor fails the same comparison.
    int last = -1;
    for (const char* line : order) {
        const int at = LineIndex(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    EXPECT_EQ(Manager::use, parts.manager);
    EXPECT_TRUE(parts.startButton->GetObject().ActiveSelf());
    EXPECT_TRUE(parts.loader->StartShown());
    // The message is only built when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    int clicks = 0;
    parts.loader->click.Add([&] { ++clicks; });
    EXPECT_EQ(parts.barInfo->text, "") << "the profile is in: no loading line beside START";
    game.Tap(*parts.startButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Logged("Loader: main screen"));
    EXPECT_FALSE(parts.loadingScreen->ActiveSelf());
    EXPECT_TRUE(parts.mainScreen->ActiveSelf());
    EXPECT_EQ(parts.mainMenu->level->text, "Level 1") << "a new player's overall level";
}

TEST_F(StartChainTest, TheMapShowsTheStoredProgressPointer) {
    test.gameServices->SignIn();
    prefs->SetInt("NPAConsent", 1);
    Build();
    Frames(3);
    // Set after the three frames because Init, which runs within them, reads the stored pointer
    // and would overwrite these. Location numbers start at 1 and indices at 0, so location 2 is
    // locations[1] below.
    Manager::locID = 2;
    Manager::lvlID = 14;
    game.Tap(*parts.startButton);
    ASSERT_TRUE(parts.mainScreen->ActiveSelf());
    // Location 2 is current: the only one, with the completed ones, that takes a tap.
    for (Location& location : parts.locations->locations) location.Setup();
    EXPECT_TRUE(parts.locations->locations[1].Tappable());
    EXPECT_FALSE(parts.locations->locations[0].Tappable()) << "its boss level was never won";
    EXPECT_FALSE(parts.locations->locations[2].Tappable());
}

TEST_F(StartChainTest, ATapBesideTheButtonOrADragOffItDoesNotStart) {
    test.gameServices->SignIn();
    Build();
    Frames(1);
    int clicks = 0;
    parts.loader->click.Add([&] { ++clicks; });
    // A click needs both the press and the release on the button. The first finger does both 300
    // units away; the second presses the centre, gets a frame for that to register, and lets go
    // 300 units away.
    const eng::Vec2 at = HeadlessStartTap::CentreOf(*parts.startButton);
    input->FingerDown(0, at + eng::Vec2{0, 300});
    input->FingerUp(0, at + eng::Vec2{0, 300});
    Frames(2);
    input->FingerDown(0, at);
    Frames(1);
    input->FingerUp(0, at + eng::Vec2{0, 300});
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(StartChainTest, AHeadlessRunTapsTheStartButtonItself) {
    Build(true);
    // At 60 frames a second 700 frames are about 11.7 s: ten of waiting, and the rest for the
    // automatic tap to open the main screen.
    Frames(700);  // the services never sign in: the start waits its 10 s
    EXPECT_TRUE(Logged("Loader: game services not ready, starting without them"));
    EXPECT_TRUE(parts.mainScreen->ActiveSelf());
}

TEST_F(StartChainTest, WithoutGameServicesTheStartComesAfterTenSeconds) {
    Build();
    int starts = 0;
    parts.loader->start.Add([&] { ++starts; });
    // The limit is closed in from both sides: 594 / 60 = 9.9 s gives no start and 606 / 60 = 10.1
    // s gives one. Two more seconds show that it does not repeat.
    Frames(594);  // 9.9 s
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(parts.startButton->GetObject().ActiveSelf());
    Frames(12);  // 10.1 s
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(parts.startButton->GetObject().ActiveSelf());
    Frames(120);
    EXPECT_EQ(starts, 1);
}

TEST_F(StartChainTest, LoadCalledTwiceStartsTheSequenceOnce) {
    test.gameServices->SignIn();
    Build();
    int starts = 0;
    parts.loader->start.Add([&] { ++starts; });
    // The Loader also loads by itself, as the other tests show, so this extra call must not run
    // the sequence again.
    parts.loader->Load();
    Frames(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Loader: start sequence"), 1);
}

TEST_F(StartChainTest, AnUnreadableProfileStillReachesTheStartButton) {
    // Stored before Build so that the chain reads it as the profile. It must cost one error line
    // and no more: a profile.broken-1.txt is left behind, Init still runs once and the button
    // appears.
    prefs->SetString(GameGPS::ProfileKey, "not a profile");
    test.gameServices->SignIn();
    Build();
    int initialised = 0;
    parts.manager->IsInitialized.Add([&] { ++initialised; });
    Frames(3);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(parts.startButton->GetObject().ActiveSelf());
    EXPECT_TRUE(std::filesystem::exists(data / "profile.broken-1.txt"));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StartChainTest, TheCrashReportCheckIsAskedOnceAndAFailureLogged) {
    Build();
    Frames(3);
    EXPECT_EQ(test.crashReports->checks, 1);
    EXPECT_EQ(Loader::crashApp, test.crashReports);

    // crashApp is class-wide and still holds the service from the first build, so the second one
    // has to clear it when the check fails. One error in total means that the first build logged
    // none.
    test.crashReports->status = eng::DependencyStatus::UnavailableMissing;
    Build();
    Frames(3);
    EXPECT_EQ(Loader::crashApp, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("UnavailableMissing"), std::string::npos) << errors[0];
}

namespace {

// The progress bar's fill stays inside its frame at every value.
TEST_F(StartChainTest, TheProgressFillStaysInsideItsFrame) {
    Build();
    eng::Slider* bar = parts.progressBar;
    ASSERT_NE(bar, nullptr);
    bar->GetObject().SetActive(true);
    bar->SetRange(0, 1);
    for (float v : {0.0f, 0.5f, 1.0f}) {
        bar->SetValueWithoutNotify(v);
        eng::Vec2 frame[4], fill[4];
        bar->GetObject().GetComponent<eng::RectTransform>()->GetWorldCorners(frame);
        bar->fillRect->GetWorldCorners(fill);
        EXPECT_GE(fill[0].x, frame[0].x - 0.5f) << v;
        EXPECT_GE(fill[0].y, frame[0].y - 0.5f) << v;
        EXPECT_LE(fill[2].x, frame[2].x + 0.5f) << v;
        EXPECT_LE(fill[2].y, frame[2].y + 0.5f) << v;
        // Corners 0 and 2 are the low and the high one, so their x difference is the width. A full
        // bar is expected to fill 0.98 of the frame, so 0.5 should give 0.49, within 0.03.
        EXPECT_NEAR((fill[2].x - fill[0].x) / (frame[2].x - frame[0].x), v * 0.98f, 0.03f) << v;
    }
}

}  // namespace
