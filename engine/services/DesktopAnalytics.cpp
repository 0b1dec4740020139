#include "engine/services/DesktopAnalytics.h"

#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/JsonText.h"

namespace eng {

DesktopAnalytics::DesktopAnalytics(std::filesystem::path storageDir, ServiceClock clock_)
    : file(std::move(storageDir) / "analytics.log"), clock(std::move(clock_)) {}

void DesktopAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
    Json line = {{"event", std::string(name)}, {"parameters", Json::object()}};
    line["timeMs"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock().time_since_epoch()).count();
    for (const auto& [key, value] : parameters) line["parameters"][key] = value;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Invalid UTF-8 in a parameter is replaced rather than thrown on: a report is never worth a crash.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << eng::JsonText::Write(line) << '\n';
    out.flush();
    if (!out) Log::Warning("analytics: cannot append to " + file.string());
}

}  // namespace eng
