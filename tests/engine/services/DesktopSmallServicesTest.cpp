// Consent, crash-report check, analytics and the native alert on the desktop.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopCrashReports.h"
#include "engine/services/DesktopNativeAlert.h"
#include "engine/services/DesktopPrivacyConsent.h"

namespace eng {
namespace {

// Every step builds a new object over the same folder and drops it at the end of the statement, so
// an answer can reach the next object only through what was stored there. An empty folder gives
// Unknown, and a later grant overrides an earlier refusal.
TEST(DesktopPrivacyConsent, AnswerIsPersisted) {
    TempFolder folder;
    EXPECT_EQ(DesktopPrivacyConsent(folder.path).DataPrivacyConsent(), ConsentStatus::Unknown);
    DesktopPrivacyConsent(folder.path).RevokeDataPrivacyConsent();
    EXPECT_EQ(DesktopPrivacyConsent(folder.path).DataPrivacyConsent(), ConsentStatus::Revoked);
    DesktopPrivacyConsent(folder.path).GrantDataPrivacyConsent();
    EXPECT_EQ(DesktopPrivacyConsent(folder.path).DataPrivacyConsent(), ConsentStatus::Granted);
}

TEST(DesktopCrashReports, StatusArrivesOnTick) {
    TempFolder folder;
    DesktopCrashReports reports(folder.path);
    std::vector<DependencyStatus> heard;
    // The request only starts the check: neither the callback nor IsAvailable changes until Tick,
    // so a caller never gets its answer from inside its own call.
    reports.CheckAndFixDependenciesAsync([&](DependencyStatus s) { heard.push_back(s); });
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(reports.IsAvailable());
    reports.Tick(0.016f);
    EXPECT_EQ(heard, std::vector<DependencyStatus>{DependencyStatus::Available});
    EXPECT_TRUE(reports.IsAvailable());
    EXPECT_TRUE(std::filesystem::is_directory(reports.Folder()));
}

TEST(DesktopCrashReports, UnusableStorageAnswersUnavailable) {
    TempFolder folder;
    // A plain file stands where the storage folder should be, so no directory can be made there.
    // The check must still answer, with a failure status on the same Tick path, instead of staying
    // silent.
    std::ofstream(folder.path / "file") << "not a folder";
    DesktopCrashReports reports(folder.path / "file");
    std::vector<DependencyStatus> heard;
    reports.CheckAndFixDependenciesAsync([&](DependencyStatus s) { heard.push_back(s); });
    reports.Tick(0.016f);
    EXPECT_EQ(heard, std::vector<DependencyStatus>{DependencyStatus::UnavailableOther});
    EXPECT_FALSE(reports.IsAvailable());
    EXPECT_EQ(DependencyStatusName(heard[0]), "UnavailableOther");
}

TEST(DesktopAnalytics, EventsAreAppendedAcrossRuns) {
    TempFolder folder;
    ManualClock clock;
    // This logger is a temporary, gone at the end of the statement. The second one therefore
    // starts on a file that already holds a line, and the count of three below shows that it
    // appends and does not truncate.
    DesktopAnalytics(folder.path, clock.Source()).LogEvent("Levels", "Win", "12");
    DesktopAnalytics second(folder.path, clock.Source());
    second.LogEvent("Levels", "Lose", "13");
    second.LogEvent("Custom", {{"a", "1"}, {"b", "\xff"}});  // bad UTF-8 is replaced, not thrown

    std::ifstream in(second.File());
    std::vector<nlohmann::json> lines;
    // The file holds one JSON object per line. A broken line would make parse throw, which fails
    // the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Levels");
    EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"Win", "12"}}));
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"Lose", "13"}}));
    EXPECT_EQ(lines[2]["parameters"]["a"], "1");
    EXPECT_TRUE(lines[0]["timeMs"].is_number_integer());
}

TEST(DesktopNativeAlert, PressedButtonIndexArrivesOnTick) {
    ServiceOverlayQueue overlays;
    DesktopNativeAlert alert(overlays);
    std::vector<int> answers;
    // Button indexes follow the order of the labels, so "No" is 0 and "Yes" is 1.
    alert.ShowTwoButtonAlert("Open privacy policy", "Do you want to open it?", "No", "Yes",
                             [&](int index) { answers.push_back(index); });
    ASSERT_TRUE(alert.IsShowing());
    const ServiceOverlay* shown = overlays.Top();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->kind, OverlayKind::Alert);
    EXPECT_EQ(shown->title, "Open privacy policy");
    EXPECT_EQ(shown->lines, std::vector<std::string>{"Do you want to open it?"});
    ASSERT_EQ(shown->buttons.size(), 2u);
    EXPECT_EQ(shown->buttons[1].label, "Yes");
    EXPECT_TRUE(overlays.BlocksInput());

    // A press takes the alert down at once but only queues the answer. The callback hears index 1
    // in the following Tick.
    ASSERT_TRUE(overlays.PressButton(1));
    EXPECT_FALSE(alert.IsShowing());
    EXPECT_TRUE(answers.empty());
    alert.Tick(0);
    EXPECT_EQ(answers, std::vector<int>{1});
}

TEST(DesktopNativeAlert, ASecondAlertReplacesTheFirst) {
    ServiceOverlayQueue overlays;
    DesktopNativeAlert alert(overlays);
    std::vector<std::string> answers;
    alert.ShowTwoButtonAlert("first", "", "No", "Yes", [&](int) { answers.push_back("first"); });
    // The second alert takes the place of the first, so one overlay stays open and the first
    // callback is dropped without a call. Pressing button 0 then yields just "second 0".
    alert.ShowTwoButtonAlert("second", "", "No", "Yes",
                             [&](int i) { answers.push_back("second " + std::to_string(i)); });
    EXPECT_EQ(overlays.Count(), 1u);
    overlays.PressButton(0);
    alert.Tick(0);
    EXPECT_EQ(answers, std::vector<std::string>{"second 0"});
}

}  // namespace
}  // namespace eng
