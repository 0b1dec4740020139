// The test backends answer what the test set, and, like real backends, only on Tick.
#include <gtest/gtest.h>

#include "engine/services/ServiceFactory.h"

namespace eng {
namespace {

class TestBackends : public ::testing::Test {
protected:
    // The bundle offers the same backends twice: services has the interfaces that game code would
    // call, and the typed pointers let the test set results and look at what was recorded.
    TestServices t = ServiceFactory::MakeTest();
    void Tick() { t.services.Tick(0.016f); }
};

TEST_F(TestBackends, GameServicesAnswerBySignInAndRecordReports) {
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    // The outcome is settled when the call is made, not when it is delivered. This report answers
    // false although sign-in follows before the Tick, and the score answers true although
    // reportsSucceed is turned off right after it.
    t.services.gameServices->UnlockAchievement("rich_man", record);
    t.gameServices->SignIn();
    t.services.gameServices->ReportScore("leaderboard", 77, record);
    t.gameServices->reportsSucceed = false;
    t.services.gameServices->ReportProgress("bad_karma", 20, record);
    EXPECT_TRUE(answers.empty());
    Tick();
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
    // The achievement is recorded even though its report was refused, so this list shows what was
    // asked for and not what succeeded.
    EXPECT_EQ(t.gameServices->unlocked, std::vector<std::string>{"rich_man"});
    EXPECT_EQ(t.gameServices->scores[0], (std::pair<std::string, std::int64_t>{"leaderboard", 77}));
    EXPECT_EQ(t.services.gameServices->LocalUserName(), "Tester");
}

TEST_F(TestBackends, SavedGamesFailAtTheStepTheTestChooses) {
    t.savedGames->saves["profile"] = {7, 8};
    auto& cloud = *t.services.savedGames;
    std::vector<std::string> log;
    auto readAll = [&] {
        cloud.OpenWithAutomaticConflictResolution(
            "profile", ConflictResolution::MostRecentlySaved,
            [&](const SavedGame& game, const std::string& e) {
                log.push_back("open:" + e + (game.isOpen ? "" : ":closed"));
                // Only an error stops the sequence. A game that comes back closed without an error
                // still goes on to the read, which then fails by itself.
                if (!e.empty()) return;
                cloud.ReadData(game, [&](const SavedGame&, const std::vector<std::uint8_t>& data,
                                         const std::string& e2) {
                    log.push_back("read:" + e2 + ":" + std::to_string(data.size()));
                });
            });
        // The first Tick delivers the open answer, whose callback asks for the read; the second
        // delivers the read. One Tick would leave the read for the next round and mix up the log.
        Tick();
        Tick();
    };
    readAll();
    t.savedGames->readError = "disk gone";
    readAll();
    // Each setting stays in force until it is cleared, so the previous failure has to be removed
    // before the next one is tried.
    t.savedGames->readError.clear();
    t.savedGames->openError = "offline";
    readAll();
    t.savedGames->openError.clear();
    t.savedGames->openAnswersClosed = true;
    readAll();
    // The four rounds give a read of 2 bytes, a failed read with 0 bytes, a failed open with no
    // read after it, and a closed game whose read is refused. That makes seven entries, not eight.
    EXPECT_EQ(
        log, (std::vector<std::string>{"open:", "read::2", "open:", "read:disk gone:0", "open:offline:closed",
                                       "open::closed", "read:the saved game is not open:0"}));
    EXPECT_EQ(t.savedGames->lastResolution, ConflictResolution::MostRecentlySaved);
}

TEST_F(TestBackends, SavedGamesWriteAndSelectionAnswer) {
    auto& cloud = *t.services.savedGames;
    std::string error = "no answer";
    cloud.OpenWithAutomaticConflictResolution(
        "profile", ConflictResolution::LongestPlaytime, [&](const SavedGame& game, const std::string&) {
            // The second value of the change is the played time, which is checked below as 9
            // seconds.
            cloud.WriteData(game, {1}, {"desc", 9},
                            [&](const SavedGame&, const std::string& e) { error = e; });
        });
    Tick();
    Tick();
    EXPECT_EQ(error, "");
    EXPECT_EQ(t.savedGames->saves["profile"], std::vector<std::uint8_t>{1});
    EXPECT_DOUBLE_EQ(t.savedGames->lastChange.playedSeconds, 9);

    // The selection screen shows nothing here: status and name are set beforehand and come back
    // through the callback on the next Tick.
    t.savedGames->selectStatus = SelectStatus::Selected;
    t.savedGames->selectName = "profile";
    std::string chosen;
    cloud.ShowSelectSavedGameUI("Select Saved Game", 5, false, true,
                                [&](SelectStatus s, const SavedGame& g, const std::string&) {
                                    chosen = s == SelectStatus::Selected ? g.name : "?";
                                });
    Tick();
    EXPECT_EQ(chosen, "profile");
}

TEST_F(TestBackends, AdvertsCompleteOrSkipWhenTheTestSays) {
    std::vector<std::string> heard;
    // The three handlers are, in order, for a finished interstitial, a finished rewarded advert
    // and a skipped one.
    t.services.adverts->Subscribe(
        {[&](AdNetwork) { heard.push_back("interstitial"); }, [&](AdNetwork) { heard.push_back("rewarded"); },
         [&](AdNetwork n) { heard.push_back(n == AdNetwork::Fallback ? "skip fallback" : "skip"); }});
    // Networks are not ready until the test says so, and a show that is refused returns false and
    // reports nothing to the subscriber.
    EXPECT_FALSE(t.services.adverts->ShowRewarded(AdNetwork::Default));
    t.adverts->SetReady(AdNetwork::Fallback, true);
    ASSERT_TRUE(t.services.adverts->ShowRewarded(AdNetwork::Fallback, "Rewarded"));
    t.adverts->Skip();
    ASSERT_TRUE(t.services.adverts->ShowInterstitial(AdNetwork::Fallback, "Interstitial"));
    // This call leaves the interstitial showing, so Complete still has an advert to finish. The
    // result is one skip from the rewarded advert and one "interstitial", both held until the
    // Tick.
    t.adverts->Skip();  // an interstitial cannot be skipped
    t.adverts->Complete();
    EXPECT_TRUE(heard.empty());
    Tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"skip fallback", "interstitial"}));
    EXPECT_EQ(t.adverts->shown[0].placement, "Rewarded");
}

TEST_F(TestBackends, CrashCheckAlertAndNotificationsAnswerAsSet) {
    std::optional<DependencyStatus> status;
    t.crashReports->status = DependencyStatus::UnavailableMissing;
    t.services.crashReports->CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    std::optional<int> button;
    t.services.nativeAlert->ShowTwoButtonAlert("t", "m", "No", "Yes", [&](int i) { button = i; });
    // The test plays the user here. The answer waits for the Tick just like the crash check's.
    t.nativeAlert->Answer(1);
    EXPECT_FALSE(status);
    EXPECT_FALSE(button);
    Tick();
    EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(t.services.crashReports->IsAvailable());
    EXPECT_EQ(button, 1);
    EXPECT_EQ(t.nativeAlert->button1, "Yes");

    // A refused notification still gets an id whose status can be asked for, but it does not join
    // the pending list.
    t.notifications->sendStatus = NotificationStatus::Unavailable;
    const int refused = t.services.notifications->SendNotification({}, "channel_id");
    EXPECT_EQ(t.services.notifications->GetNotificationStatus(refused), NotificationStatus::Unavailable);
    EXPECT_TRUE(t.services.notifications->PendingNotifications().empty());
    t.notifications->sendStatus = NotificationStatus::Scheduled;
    const int id = t.services.notifications->SendNotification({}, "channel_id");
    // Display stands in for the moment the system shows the notification; the status is Delivered
    // straight away, without a Tick.
    t.notifications->Display(id);
    EXPECT_EQ(t.services.notifications->GetNotificationStatus(id), NotificationStatus::Delivered);
}

}  // namespace
}  // namespace eng
