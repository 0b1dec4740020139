#pragma once
// Analytics on the desktop: every event is appended as one JSON line to "analytics.log" under
// the private storage, so a play session can be read back afterwards.
#include <filesystem>

#include "engine/services/Analytics.h"
#include "engine/services/ServiceClock.h"

namespace eng {

class DesktopAnalytics : public Analytics {
public:
    DesktopAnalytics(std::filesystem::path storageDir, ServiceClock clock);

    void Tick(float) override {}
    using Analytics::LogEvent;
    void LogEvent(std::string_view name, const Parameters& parameters) override;
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    ServiceClock clock;
};

}  // namespace eng
