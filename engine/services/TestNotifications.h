#pragma once
// Notifications for tests: kept in memory; `sendStatus` is what a new notification reports
// (Scheduled, or Unavailable to play a device that refuses notifications).
#include <vector>

#include "engine/services/Notifications.h"

namespace eng {

class TestNotifications : public Notifications {
public:
    NotificationStatus sendStatus = NotificationStatus::Scheduled;
    std::vector<NotificationChannel> channels;
    std::vector<PendingNotification> scheduled;
    std::vector<PendingNotification> displayed;
    int cancelDisplayedCalls = 0;
    int cancelScheduledCalls = 0;

    // Moves a scheduled notification to the shown ones, as its fire time would.
    void Display(int id);

    void Tick(float) override {}
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    int SendNotification(const Notification& notification, std::string_view channelId) override;
    NotificationStatus GetNotificationStatus(int id) const override;
    void CancelAllDisplayedNotifications() override;
    void CancelAllScheduledNotifications() override;
    std::vector<PendingNotification> PendingNotifications() const override { return scheduled; }

private:
    std::vector<int> unavailable;
    int nextId = 1;
};

}  // namespace eng
