#pragma once
// Local notifications: the game schedules reminders on a channel it registered; the platform
// shows them at their fire time even when the game is not running.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Service.h"

namespace eng {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // default importance
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime{};
};

enum class NotificationStatus { Unknown, Scheduled, Delivered, Unavailable };

struct PendingNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
};

class Notifications : public Service {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the id of the scheduled notification, or -1 when the channel is not
    // registered (nothing is scheduled then).
    virtual int SendNotification(const Notification& notification, std::string_view channelId) = 0;
    virtual NotificationStatus GetNotificationStatus(int id) const = 0;
    // Removes the game's notifications that have already been shown.
    virtual void CancelAllDisplayedNotifications() = 0;
    // Removes every notification still waiting for its fire time.
    virtual void CancelAllScheduledNotifications() = 0;
    // Waiting notifications, earliest fire time first.
    virtual std::vector<PendingNotification> PendingNotifications() const = 0;
};

}  // namespace eng
