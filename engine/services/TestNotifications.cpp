/*
 * Keeps notifications in lists that stand for their state: sending files an id as scheduled or
 * refused, Display moves it on, and cancelling clears a list. The status of an id is worked out
 * from the list that holds it.
 */
#include "engine/services/TestNotifications.h"

#include <algorithm>
#include <string>

namespace eng {

int TestNotifications::SendNotification(const Notification& notification, std::string_view channelId) {
    // A refused notification uses up an id too, so the caller can still ask for its status.
    const int id = nextId++;
    if (sendStatus == NotificationStatus::Scheduled)
        scheduled.push_back({id, std::string(channelId), notification});
    else
        unavailable.push_back(id);
    return id;
}

NotificationStatus TestNotifications::GetNotificationStatus(int id) const {
    auto has = [id](const std::vector<PendingNotification>& list) {
        return std::any_of(list.begin(), list.end(),
                           [id](const PendingNotification& e) { return e.id == id; });
    };
    if (has(scheduled)) return NotificationStatus::Scheduled;
    if (has(displayed)) return NotificationStatus::Delivered;
    if (std::find(unavailable.begin(), unavailable.end(), id) != unavailable.end()) return sendStatus;
    // Cancelled notifications are in none of the lists, so their ids end up here, as do ids that
    // were never given out.
    return NotificationStatus::Unknown;
}

void TestNotifications::Display(int id) {
    auto it = std::find_if(scheduled.begin(), scheduled.end(),
                           [id](const PendingNotification& e) { return e.id == id; });
    if (it == scheduled.end()) return;
    // Copied before the erase, which invalidates the iterator. An id that is not scheduled was
    // already ignored above.
    displayed.push_back(*it);
    scheduled.erase(it);
}

void TestNotifications::CancelAllDisplayedNotifications() {
    ++cancelDisplayedCalls;
    displayed.clear();
}

void TestNotifications::CancelAllScheduledNotifications() {
    ++cancelScheduledCalls;
    scheduled.clear();
}

}  // namespace eng
