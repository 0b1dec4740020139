#pragma once
// Local notifications on the desktop, kept in "notifications.json" under the private storage:
// registered channels, notifications waiting for their fire time and those already shown.
// Tick "shows" a notification whose time has come by logging it and moving it to the shown
// list, as a phone would put it in its tray.
#include <filesystem>
#include <vector>

#include "engine/services/Notifications.h"
#include "engine/services/ServiceClock.h"

namespace eng {

class DesktopNotifications : public Notifications {
public:
    DesktopNotifications(std::filesystem::path storageDir, ServiceClock clock);

    void Tick(float unscaledDt) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const Notification& notification, std::string_view channelId) override;
    NotificationStatus GetNotificationStatus(int id) const override;
    void CancelAllDisplayedNotifications() override;
    void CancelAllScheduledNotifications() override;
    std::vector<PendingNotification> PendingNotifications() const override;

    std::vector<PendingNotification> DisplayedNotifications() const { return displayed; }

private:
    void Load();
    void Store() const;
    bool HasChannel(std::string_view id) const;

    std::filesystem::path file;
    ServiceClock clock;
    std::vector<NotificationChannel> channels;
    std::vector<PendingNotification> scheduled;
    std::vector<PendingNotification> displayed;
    int nextId = 1;
};

}  // namespace eng
