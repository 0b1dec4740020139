// The first start asks for consent once and hands the answer on; every start leaves exactly one
// reminder, due a few days after it.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Object.h"
#include "engine/io/Preferences.h"
#include "engine/services/TestNotifications.h"
#include "engine/services/TestPrivacyConsent.h"
#include "engine/services/TestUrlOpener.h"
#include "engine/ui/Toggle.h"
#include "game/core/Manager.h"
#include "game/services/AppNotificationsMenegar.h"
#include "game/services/NPAConsent.h"
#include "tests/game/scene/SceneFixture.h"

using ConsentTest = SceneFixture;

// Starts the game against test doubles and reads what they recorded: the consent status, the
// opened links, the pending reminders. Build() makes one start and the doubles outlive it, so a
// second Build() shows what two starts leave together. The player's answer passes between starts
// through the preferences file, which is why prefs is made anew from it before the second Build().
// The reminder tests go on to the manager's Init(), after giving the notifications a clock of
// their own.
TEST_F(ConsentTest, TheFirstStartAsksOnceWithConsentOnAndKeepsTheAnswer) {
    Build();
    Frames(1);
    NPAConsent& consent = *parts.services.consent;
    ASSERT_TRUE(consent.menu->ActiveSelf()) << "asked at the very first start";
    EXPECT_TRUE(consent.toggle->IsOn());
    EXPECT_EQ(test.consent->status, eng::ConsentStatus::Granted) << "granted until the player answers";

    consent.toggle->SetIsOn(false);
    game.Tap(*parts.services.consentAccept);
    EXPECT_FALSE(consent.menu->ActiveSelf());
    EXPECT_EQ(test.consent->status, eng::ConsentStatus::Revoked);
    // Read through a second Preferences on the same file: a value held only in the memory of prefs
    // would come back as the default 0.
    EXPECT_EQ(eng::Preferences(storage->PreferencesFile()).GetInt("NPAConsent", 0), 1) << "flushed";

    // The next start keeps the answer and asks nothing.
    prefs = std::make_unique<eng::Preferences>(storage->PreferencesFile());
    Build();
    Frames(2);
    EXPECT_FALSE(parts.services.consent->menu->ActiveSelf());
    EXPECT_EQ(test.consent->status, eng::ConsentStatus::Revoked);
}

TEST_F(ConsentTest, TheLinksOpenThePolicyAndTheStorePageOfThePromotedGame) {
    Build();
    parts.services.consent->ClickPrivacyPolicy();
    parts.services.consent->TargetURL();
    ASSERT_EQ(test.urlOpener->addresses.size(), 1u);
    EXPECT_EQ(test.urlOpener->addresses[0], parts.services.consent->privacyPolicyURL);
    ASSERT_EQ(test.urlOpener->storePages.size(), 1u);
    EXPECT_EQ(test.urlOpener->storePages[0], parts.services.consent->targetIdentifier);
    // Checked as well, because the comparison above would also hold with two empty strings.
    EXPECT_FALSE(parts.services.consent->targetIdentifier.empty());
}

class ReminderTest : public SceneFixture {
protected:
    using Clock = std::chrono::system_clock;
    // One start of the game at `now`, up to the manager's initialisation.
    void StartAt(Clock::time_point now) {
        Build();
        // Set between Build(), which makes the object, and Init(), which schedules by this clock.
        // The time is captured by value because the function stays in place after StartAt() has
        // returned.
        parts.services.notifications->clock = [now] { return now; };
        parts.manager->Init();
    }
    const Clock::time_point t0 = Clock::time_point{} + std::chrono::hours(24 * 20000);
};

TEST_F(ReminderTest, EachStartLeavesOneReminderDueTwoDaysAfterIt) {
    StartAt(t0);
    StartAt(t0 + std::chrono::hours(24));
    const auto pending = test.notifications->PendingNotifications();
    ASSERT_EQ(pending.size(), 1u);
    // The first start's reminder would be due at t0 + 48 hours. The second start, at t0 + 24,
    // moves it to t0 + 72, so the one left is the newer.
    EXPECT_EQ(pending[0].notification.fireTime, t0 + std::chrono::hours(24 * 3));
    EXPECT_EQ(pending[0].channelId, "channel_id");
    EXPECT_FALSE(pending[0].notification.title.starts_with("notify.")) << "the text, not its key";
    EXPECT_FALSE(pending[0].notification.text.empty());
    ASSERT_FALSE(test.notifications->channels.empty());
    const eng::NotificationChannel& channel = test.notifications->channels.back();
    EXPECT_EQ(channel.name, "App Channel");
    EXPECT_EQ(channel.description, "Game notifications");
    EXPECT_EQ(channel.importance, 3);
    EXPECT_EQ(test.notifications->cancelDisplayedCalls, 2) << "what was shown before goes at each start";
}

TEST_F(ReminderTest, ADeviceThatRefusesNotificationsIsNotAskedTwice) {
    test.notifications->sendStatus = eng::NotificationStatus::Unavailable;
    StartAt(t0);
    EXPECT_EQ(test.notifications->cancelScheduledCalls, 0);
    EXPECT_TRUE(Logged("Notifications: the reminder was not scheduled"));
}
