#pragma once
// The one reminder notification: at every start the game cancels what it showed before and
// schedules one reminder `days` days ahead, picked at random from `notifications`, replacing the
// reminder of the previous start. Its texts are looked up by key in the player's language.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/ServiceClock.h"

namespace eng {
class Notifications;
}

// One candidate reminder: localization keys of its texts and the names of its icons.
struct NotiList {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
};

class AppNotificationsMenegar : public eng::Component {
public:
    static constexpr const char* ChannelId = "channel_id";

    int days = 2;
    std::vector<NotiList> notifications;
    eng::Notifications* service = nullptr;  // none: no reminders on this platform
    eng::ServiceClock clock = eng::SystemServiceClock();
    // The text of a localization key; none: the key itself.
    std::function<std::string(const std::string& key)> localize;

    void Init();
};
