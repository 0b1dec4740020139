#include "engine/services/DesktopCrashReports.h"

#include <fstream>
#include <utility>

namespace eng {

DesktopCrashReports::DesktopCrashReports(std::filesystem::path storageDir)
    : folder(std::move(storageDir) / "crashes") {}

void DesktopCrashReports::CheckAndFixDependenciesAsync(CheckCallback done) {
    answers.Post([this, done = std::move(done)] {
        // "Fixing" on the desktop is creating the folder; a probe write proves it is usable.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::filesystem::path probe = folder / ".probe";
        bool writable = !ec && static_cast<bool>(std::ofstream(probe) << "ok");
        std::filesystem::remove(probe, ec);
        available = writable;
        if (done) done(writable ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

}  // namespace eng
