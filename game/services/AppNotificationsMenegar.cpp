/*
 * Sends one randomly picked reminder, and clears the waiting ones only after the service has
 * reported the new one as scheduled. Init needs service and notifications set beforehand; without
 * either it does nothing.
 */
#include "game/services/AppNotificationsMenegar.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Notifications.h"

void AppNotificationsMenegar::Init() {
    if (!service || notifications.empty()) return;
    service->CancelAllDisplayedNotifications();
    service->RegisterChannel({ChannelId, "App Channel", "Game notifications", 3});

    const NotiList& pick = notifications[GetScene().random.Range(0, static_cast<int>(notifications.size()))];
    auto text = [this](const std::string& key) { return localize ? localize(key) : key; };
    eng::Notification reminder;
    reminder.title = text(pick.title);
    reminder.text = text(pick.text);
    reminder.smallIcon = pick.smallIcon;
    reminder.largeIcon = pick.largeIcon;
    // Counted in 24-hour spans from now: days = 2 gives 48 hours.
    reminder.fireTime = clock() + std::chrono::hours(24) * days;

    // Whatever was still waiting from an earlier start goes, so exactly one reminder is left.
    const int id = service->SendNotification(reminder, ChannelId);
    // The first send is a trial: if it fails, the earlier reminder has not been cancelled yet.
    if (service->GetNotificationStatus(id) != eng::NotificationStatus::Scheduled) {
        eng::Log::Warning("Notifications: the reminder was not scheduled");
        return;
    }
    // The cancel takes the trial reminder too, hence the second send.
    service->CancelAllScheduledNotifications();
    service->SendNotification(reminder, ChannelId);
    eng::Log::Info("Notifications: reminder in " + std::to_string(days) + " days");
}
