#pragma once
// Crash reports on the desktop are written to "crashes/" under the private storage; the start-up
// check makes sure that folder can be written and answers on the next Tick, as the phone's
// asynchronous check would.
#include <filesystem>

#include "engine/services/CallbackQueue.h"
#include "engine/services/CrashReports.h"

namespace eng {

class DesktopCrashReports : public CrashReports {
public:
    explicit DesktopCrashReports(std::filesystem::path storageDir);

    void Tick(float) override { answers.Deliver(); }
    void CheckAndFixDependenciesAsync(CheckCallback done) override;
    bool IsAvailable() const override { return available; }
    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
    CallbackQueue answers;
    bool available = false;
};

}  // namespace eng
