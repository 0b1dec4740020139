/*
 * Keeps registered channels and two lists of notifications, and rewrites the whole file after each
 * change so that they survive a restart. Sending needs a registered channel and adds an entry to
 * `scheduled`; Tick moves entries whose time has come to `displayed`. Which list holds an id is
 * its status; no separate state is stored. Ids come from `nextId`, which is saved along with the
 * lists.
 */
#include "engine/services/DesktopNotifications.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/JsonFile.h"

namespace eng {
namespace {

using Clock = std::chrono::system_clock;

// The fire time is stored in whole milliseconds since the epoch, so any finer part is lost on
// reload.
Json ToJson(const PendingNotification& entry) {
    const auto& n = entry.notification;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(n.fireTime.time_since_epoch()).count();
    return {{"id", entry.id},           {"channel", entry.channelId}, {"title", n.title}, {"text", n.text},
            {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},   {"fireTimeMs", ms}};
}

// A missing key, or one that is not an array, gives an empty list.
std::vector<PendingNotification> ListFrom(const Json& json, const char* key) {
    std::vector<PendingNotification> list;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return list;
    for (const auto& record : *it) {
        PendingNotification entry;
        entry.id = static_cast<int>(JsonFile::Integer(record, "id", 0));
        // Ids start at 1, so a record with no id, read as 0, is dropped.
        if (entry.id <= 0) continue;
        entry.channelId = JsonFile::Text(record, "channel");
        entry.notification.title = JsonFile::Text(record, "title");
        entry.notification.text = JsonFile::Text(record, "text");
        entry.notification.smallIcon = JsonFile::Text(record, "smallIcon");
        entry.notification.largeIcon = JsonFile::Text(record, "largeIcon");
        // A missing time reads as the epoch, which makes a scheduled entry due on the first Tick
        // under any present-day clock.
        entry.notification.fireTime =
            Clock::time_point(std::chrono::milliseconds(JsonFile::Integer(record, "fireTimeMs", 0)));
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path storageDir, ServiceClock clock_)
    : file(std::move(storageDir) / "notifications.json"), clock(std::move(clock_)) {
    Load();
}

// Goes by the clock and ignores the frame time, so a notification that came due while the game was
// closed is shown on the first Tick after loading.
void DesktopNotifications::Tick(float) {
    const auto now = clock();
    auto isDue = [now](const PendingNotification& e) { return e.notification.fireTime <= now; };
    // Checked first: the partition below may allocate, and most frames have nothing due.
    if (std::none_of(scheduled.begin(), scheduled.end(), isDue)) return;
    // Moves waiting entries to the front and due ones to the back, each group in its old order.
    // With fire times 5, 20, 8 and now = 10 the list becomes 20, 5, 8 and `due` points at the 5.
    auto due = std::stable_partition(scheduled.begin(), scheduled.end(), std::not_fn(isDue));
    for (auto it = due; it != scheduled.end(); ++it) {
        Log::Info("notification: " + it->notification.title + ": " + it->notification.text);
        displayed.push_back(std::move(*it));
    }
    // These entries have been moved from and must go before Store writes the list.
    scheduled.erase(due, scheduled.end());
    Store();
}

// A channel with a known id is replaced in place, so registering the same channels at every start
// adds no duplicates.
void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    auto it = std::find_if(channels.begin(), channels.end(), same);
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
    Store();
}

bool DesktopNotifications::HasChannel(std::string_view id) const {
    return std::any_of(channels.begin(), channels.end(),
                       [id](const NotificationChannel& c) { return c.id == id; });
}

// Returns the new id, or -1 when the channel is unknown. A fire time already past is accepted and
// shown on the next Tick.
int DesktopNotifications::SendNotification(const Notification& notification, std::string_view channelId) {
    if (!HasChannel(channelId)) {
        Log::Warning("notifications: no channel " + std::string(channelId) + ", nothing scheduled");
        return -1;
    }
    PendingNotification entry{nextId++, std::string(channelId), notification};
    scheduled.push_back(std::move(entry));
    Store();
    // The counter has already moved on: with nextId at 7 the entry gets 7, Store saves 8, and 7 is
    // returned.
    return nextId - 1;
}

NotificationStatus DesktopNotifications::GetNotificationStatus(int id) const {
    auto has = [id](const std::vector<PendingNotification>& list) {
        return std::any_of(list.begin(), list.end(),
                           [id](const PendingNotification& e) { return e.id == id; });
    };
    // A cancelled notification is in neither list, so its id reports Unknown, just like one that
    // never existed.
    if (has(scheduled)) return NotificationStatus::Scheduled;
    if (has(displayed)) return NotificationStatus::Delivered;
    return NotificationStatus::Unknown;
}

void DesktopNotifications::CancelAllDisplayedNotifications() {
    displayed.clear();
    Store();
}

void DesktopNotifications::CancelAllScheduledNotifications() {
    scheduled.clear();
    Store();
}

// Sorts a copy by fire time; `scheduled` itself stays in sending order, which also decides between
// equal times.
std::vector<PendingNotification> DesktopNotifications::PendingNotifications() const {
    std::vector<PendingNotification> pending = scheduled;
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    return pending;
}

void DesktopNotifications::Load() {
    auto json = JsonFile::Load(file);
    if (!json || !json->is_object()) return;
    if (auto it = json->find("channels"); it != json->end() && it->is_array()) {
        for (const auto& record : *it) {
            NotificationChannel channel;
            channel.id = JsonFile::Text(record, "id");
            if (channel.id.empty()) continue;
            channel.name = JsonFile::Text(record, "name");
            channel.description = JsonFile::Text(record, "description");
            channel.importance = static_cast<int>(JsonFile::Integer(record, "importance", 3));
            channels.push_back(std::move(channel));
        }
    }
    scheduled = ListFrom(*json, "scheduled");
    displayed = ListFrom(*json, "displayed");
    // Ids stay unique across runs, so an old id never names a new notification.
    nextId = std::max(nextId, static_cast<int>(JsonFile::Integer(*json, "nextId", 1)));
    // Covers a saved counter that is missing or behind: if it reads 1 but an entry has id 12, the
    // next id is 13.
    for (const auto* list : {&scheduled, &displayed})
        for (const auto& entry : *list) nextId = std::max(nextId, entry.id + 1);
}

void DesktopNotifications::Store() const {
    Json json = {{"channels", Json::array()},
                 {"scheduled", Json::array()},
                 {"displayed", Json::array()},
                 {"nextId", nextId}};
    for (const auto& c : channels)
        json["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const auto& entry : scheduled) json["scheduled"].push_back(ToJson(entry));
    for (const auto& entry : displayed) json["displayed"].push_back(ToJson(entry));
    JsonFile::Save(file, json);
}

}  // namespace eng
