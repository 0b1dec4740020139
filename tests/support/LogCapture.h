#pragma once
// Collects the log lines of one test (all of them, and the errors apart) and keeps them off
// stderr (the test provokes them).
#include <string>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture() {
        eng::Log::SetQuiet(true);
        id = eng::Log::AddSink([this](eng::LogLevel level, std::string_view text) {
            lines.emplace_back(text);
            if (level == eng::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() {
        eng::Log::RemoveSink(id);
        eng::Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Saw(std::string_view part) const {
        for (const auto& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    int id = 0;
};
