#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/services/DesktopGameServices.h"

namespace eng {
namespace {

class DesktopGameServicesTest : public ::testing::Test {
protected:
    DesktopGameServices Make(DesktopGameServices::Options options = {}) {
        return DesktopGameServices(folder.path, overlays, options);
    }
    // One short tick is enough where sign-in has no delay to wait out; with a delay of 1.0f the
    // service would still be signed out afterwards.
    static void SignIn(DesktopGameServices& services) { services.Tick(0.016f); }

    TempFolder folder;
    ServiceOverlayQueue overlays;
};

TEST_F(DesktopGameServicesTest, SignInCompletesAfterItsSecondsOfTick) {
    DesktopGameServices services = Make({false, 1.0f, "Ann"});
    EXPECT_FALSE(services.IsInitialized());
    EXPECT_EQ(services.LocalUserName(), "");
    services.Tick(0.6f);
    EXPECT_FALSE(services.IsInitialized());
    // The ticks add up: 0.6 is short of the 1.0 second delay, 1.2 is past it.
    services.Tick(0.6f);
    EXPECT_TRUE(services.IsInitialized());
    EXPECT_TRUE(services.IsSignedIn());
    EXPECT_EQ(services.LocalUserName(), "Ann");
}

TEST_F(DesktopGameServicesTest, OfflineNeverSignsInAndRecordsNothing) {
    DesktopGameServices services = Make({true, 0, "Ann"});
    for (int i = 0; i < 100; ++i) services.Tick(1);
    EXPECT_FALSE(services.IsInitialized());
    std::optional<bool> answer;
    Log::SetQuiet(true);
    services.UnlockAchievement("rich_man", [&](bool ok) { answer = ok; });
    services.ShowAchievementsUI();
    Log::SetQuiet(false);
    // This asks whether the optional is empty, not whether the answer was false. After Tick it
    // must hold an actual false, so a refused unlock still gets its answer.
    EXPECT_FALSE(answer);  // not before Tick
    services.Tick(0);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(services.IsUnlocked("rich_man"));
    EXPECT_EQ(overlays.Count(), 0u);
    EXPECT_TRUE(folder.Files().empty());
}

TEST_F(DesktopGameServicesTest, AchievementsAndBestScoresPersistAcrossInstances) {
    {
        DesktopGameServices services = Make();
        SignIn(services);
        std::vector<bool> answers;
        auto record = [&](bool ok) { answers.push_back(ok); };
        services.UnlockAchievement("fire_and_ice", record);
        services.ReportProgress("bad_karma", 40, record);
        // The smaller value is still answered with true; it just does not lower the stored 40. The
        // same goes for the score of 300 after 900.
        services.ReportProgress("bad_karma", 20, record);  // late, smaller: progress stays
        services.ReportProgress("military_doctor", 100, record);
        services.ReportScore("leaderboard", 900, record);
        services.ReportScore("leaderboard", 300, record);  // the best stays
        services.Tick(0);
        EXPECT_EQ(answers, std::vector<bool>(6, true));
    }
    DesktopGameServices again = Make();
    // The new instance has neither ticked nor signed in, so the stored record can be read before
    // sign-in.
    EXPECT_TRUE(again.IsUnlocked("fire_and_ice"));
    EXPECT_TRUE(again.IsUnlocked("military_doctor"));
    EXPECT_FALSE(again.IsUnlocked("bad_karma"));
    EXPECT_DOUBLE_EQ(again.AchievementProgress("bad_karma"), 40);
    EXPECT_EQ(again.BestScore("leaderboard"), 900);
}

TEST_F(DesktopGameServicesTest, ScreensListTheRecordAndCloseOnTheirButton) {
    DesktopGameServices services = Make({false, 0, "Ann"});
    SignIn(services);
    services.UnlockAchievement("professional");
    services.ReportProgress("bad_karma", 60);
    services.ReportScore("leaderboard", 1234);

    services.ShowAchievementsUI();
    ASSERT_EQ(overlays.Count(), 1u);
    const ServiceOverlay& screen = overlays.Overlays()[0];
    EXPECT_EQ(screen.kind, OverlayKind::GameServicesScreen);
    EXPECT_EQ(screen.title, "Achievements");
    // Lines are ordered by id rather than by time of unlocking: professional was reported first
    // but comes second. A finished achievement reads "unlocked" in place of a percentage.
    EXPECT_EQ(screen.lines, (std::vector<std::string>{"bad_karma: 60%", "professional: unlocked"}));

    services.ShowLeaderboardUI();  // replaces the first screen
    ASSERT_EQ(overlays.Count(), 1u);
    EXPECT_EQ(overlays.Overlays()[0].lines, std::vector<std::string>{"leaderboard: Ann 1234"});
    EXPECT_TRUE(overlays.PressButton(0));
    EXPECT_EQ(overlays.Count(), 0u);
}

TEST_F(DesktopGameServicesTest, BadRecordIsSetAsideAndTheServiceStartsEmpty) {
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before Make builds the service that reads it.
    std::ofstream(folder.path / "game_services.json") << R"({"achievements": {"a": {"percent": "lots"}}, )";
    Log::SetQuiet(true);
    DesktopGameServices services = Make();
    Log::SetQuiet(false);
    EXPECT_DOUBLE_EQ(services.AchievementProgress("a"), 0);
    // The unreadable record is kept under a new name, so its contents are still there for
    // inspection.
    EXPECT_TRUE(std::filesystem::exists(folder.path / "game_services.json.bad"));
}

TEST_F(DesktopGameServicesTest, WrongTypesInsideAValidRecordAreSkipped) {
    std::ofstream(folder.path / "game_services.json")
        << R"({"achievements": {"a": {"percent": "lots"}, "b": 5, "c": {"percent": 250}},
              "leaderboards": {"x": "high", "y": 7}})";
    // The JSON itself parses here, so bad entries are dropped one by one and the good ones kept.
    // "lots" and "high" read as 0, 250 percent is capped at 100, and the score of 7 survives next
    // to its broken neighbour.
    DesktopGameServices services = Make();
    EXPECT_DOUBLE_EQ(services.AchievementProgress("a"), 0);
    EXPECT_DOUBLE_EQ(services.AchievementProgress("c"), 100);
    EXPECT_EQ(services.BestScore("x"), 0);
    EXPECT_EQ(services.BestScore("y"), 7);
}

}  // namespace
}  // namespace eng
