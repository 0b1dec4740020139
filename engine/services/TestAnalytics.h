#pragma once
// Analytics for tests: every event in a list.
#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace eng {

class TestAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        Parameters parameters;
    };
    std::vector<Event> events;

    void Tick(float) override {}
    using Analytics::LogEvent;
    void LogEvent(std::string_view name, const Parameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }
};

}  // namespace eng
