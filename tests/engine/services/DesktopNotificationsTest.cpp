/*
 * Checks that DesktopNotifications schedules, delivers, cancels and remembers notifications across
 * restarts. Instances share the fixture's temporary folder and hand-moved clock, so building
 * another one with Make shows what was written to disk. A channel must be registered before it
 * takes notifications, and a due one turns from scheduled to delivered on a Tick after the clock
 * has passed its time.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/services/DesktopNotifications.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

class DesktopNotificationsTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopNotifications> Make() {
        // The service reads time through the fixture's clock, so moving clock.now affects
        // instances that already exist.
        auto n = std::make_unique<DesktopNotifications>(folder.path, clock.Source());
        return n;
    }
    Notification Reminder(std::string title, std::chrono::hours ahead) {
        // The fire time is absolute and fixed at this call; moving the clock later brings the
        // notification closer to due.
        return Notification{std::move(title), "text", "icon_small", "icon_large", clock.now + ahead};
    }
    static std::vector<std::string> Titles(const std::vector<PendingNotification>& list) {
        std::vector<std::string> titles;
        for (const auto& e : list) titles.push_back(e.notification.title);
        return titles;
    }

    TempFolder folder;
    ManualClock clock;
    const NotificationChannel channel{"channel_id", "App Channel", "Game notifications", 3};
};

TEST_F(DesktopNotificationsTest, PendingNotificationsSurviveARestart) {
    int id = 0;
    {
        auto n = Make();
        n->RegisterChannel(channel);
        n->SendNotification(Reminder("later", 72h), "channel_id");
        id = n->SendNotification(Reminder("sooner", 48h), "channel_id");
        EXPECT_EQ(n->GetNotificationStatus(id), NotificationStatus::Scheduled);
    }
    auto again = Make();
    const auto pending = again->PendingNotifications();
    // "later" was sent first with 72 h to go and "sooner" second with 48 h, so this order comes
    // from the fire times and not from the order of sending.
    EXPECT_EQ(Titles(pending), (std::vector<std::string>{"sooner", "later"}));  // earliest first
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, id);
    EXPECT_EQ(pending[0].channelId, "channel_id");
    EXPECT_EQ(pending[0].notification.fireTime, clock.now + 48h);
    EXPECT_EQ(pending[0].notification.largeIcon, "icon_large");
    // A channel registered before the restart still takes notifications.
    EXPECT_GT(again->SendNotification(Reminder("third", 1h), "channel_id"), id);
}

TEST_F(DesktopNotificationsTest, CancellingScheduledIsPersisted) {
    {
        auto n = Make();
        n->RegisterChannel(channel);
        n->SendNotification(Reminder("a", 48h), "channel_id");
        n->CancelAllScheduledNotifications();
        n->SendNotification(Reminder("b", 48h), "channel_id");
    }
    EXPECT_EQ(Titles(Make()->PendingNotifications()), std::vector<std::string>{"b"});
}

TEST_F(DesktopNotificationsTest, DueNotificationsAreShownOnTickAndCancelledWhenDisplayed) {
    auto n = Make();
    n->RegisterChannel(channel);
    const int soon = n->SendNotification(Reminder("soon", 1h), "channel_id");
    const int later = n->SendNotification(Reminder("later", 48h), "channel_id");
    n->Tick(0.016f);
    EXPECT_EQ(n->GetNotificationStatus(soon), NotificationStatus::Scheduled);
    // Two hours pass the 1 h reminder but not the 48 h one. Tick's own argument plays no part in
    // this: 0.016 s would not make either due.
    clock.now += 2h;
    Log::SetQuiet(true);
    n->Tick(0.016f);
    Log::SetQuiet(false);
    EXPECT_EQ(n->GetNotificationStatus(soon), NotificationStatus::Delivered);
    EXPECT_EQ(n->GetNotificationStatus(later), NotificationStatus::Scheduled);
    // Read through a fresh instance, so the delivered state must have been saved as well.
    EXPECT_EQ(Titles(Make()->DisplayedNotifications()), std::vector<std::string>{"soon"});

    n->CancelAllDisplayedNotifications();
    // Cancelling a displayed notification forgets its id altogether, while the scheduled one is
    // left alone.
    EXPECT_EQ(n->GetNotificationStatus(soon), NotificationStatus::Unknown);
    EXPECT_EQ(Titles(n->PendingNotifications()), std::vector<std::string>{"later"});
    EXPECT_TRUE(Make()->DisplayedNotifications().empty());
}

TEST_F(DesktopNotificationsTest, UnregisteredChannelSchedulesNothing) {
    auto n = Make();
    Log::SetQuiet(true);
    // Failure is reported as -1, which is not a usable id: asking for its status gives Unknown.
    EXPECT_EQ(n->SendNotification(Reminder("x", 1h), "channel_id"), -1);
    Log::SetQuiet(false);
    EXPECT_TRUE(n->PendingNotifications().empty());
    EXPECT_EQ(n->GetNotificationStatus(-1), NotificationStatus::Unknown);
}

TEST_F(DesktopNotificationsTest, IdsStayUniqueAfterEverythingWasCancelled) {
    int first = 0;
    {
        auto n = Make();
        n->RegisterChannel(channel);
        first = n->SendNotification(Reminder("a", 1h), "channel_id");
        n->CancelAllScheduledNotifications();
    }
    auto again = Make();
    // The last used id has to outlive the notifications themselves. Numbering derived from the
    // remaining entries would start over here, and an old id could then refer to a new
    // notification.
    EXPECT_NE(again->SendNotification(Reminder("b", 1h), "channel_id"), first);
}

}  // namespace
}  // namespace eng
