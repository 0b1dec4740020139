// Unpacking: the extraction runs on a worker thread into a fresh folder beside the levels; the
// main thread only reads the worker's counter and, once it is done, its result.
#include <filesystem>

#include "engine/archive/ZipArchive.h"
#include "engine/core/Scene.h"
#include "game/levelpack/LevelPackLoader.h"

eng::Routine LevelPackLoader::Unpack() {
    float t = 0;
    barBusy = true;
    bar.SetInfo("loader.unpack");
    const int entries = eng::ZipArchive::CountEntries(ArchivePath());
    bar.SetRange(0, static_cast<float>(std::max(0, entries - folders)));
    bar.SetValue(0);
    if (worker.joinable()) worker.join();
    progress = 0;
    workerDone = false;
    worker = std::thread(&LevelPackLoader::UnpackFunc, this, ArchivePath(), LevelsPath());
    for (;;) {
        co_await eng::NextFrame();
        bar.SetValue(static_cast<float>(progress.load()));
        ShowBar();
        // A refused or broken archive never fills the bar: the worker's end counts as well.
        if (!bar.AtMaximum() && !workerDone.load(std::memory_order_acquire)) continue;
        t += GetScene().time.deltaTime;
        if (t <= 0.5f || !workerDone.load(std::memory_order_acquire)) continue;
        worker.join();
        Log("ZIP decompress: " + zlog);
        if (!zerror.empty()) Log("ZIP decompress failed: " + zerror);
        GetWorker();
        co_return;
    }
}

void LevelPackLoader::UnpackFunc(std::string archive, std::string levels) {
    const std::string staging = levels + "/.unpack";
    std::error_code ec;
    std::filesystem::remove_all(staging, ec);
    std::string error;
    const bool ok =
        eng::ZipArchive::ExtractAll(archive, staging, progress, error) == 1 && SwapIn(staging, error);
    std::filesystem::remove_all(staging, ec);
    zerror = ok ? std::string() : error;
    zlog = ok ? "Success!" : "Error!";
    workerDone.store(true, std::memory_order_release);
}

bool LevelPackLoader::SwapIn(const std::string& staging, std::string& error) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path levels = LevelsPath();
    std::error_code listing;
    for (fs::directory_iterator it(staging, listing), end; !listing && it != end; it.increment(listing)) {
        const fs::directory_entry& entry = *it;
        const fs::path target = levels / entry.path().filename();
        const fs::path old = levels / (".old-" + entry.path().filename().string());
        fs::remove_all(old, ec);
        // The old folder goes aside first, so the new one can take its place in one rename.
        if (fs::exists(target) && (fs::rename(target, old, ec), ec)) {
            error = "cannot move " + target.string() + " aside: " + ec.message();
            return false;
        }
        if (fs::rename(entry.path(), target, ec), ec) {
            error = "cannot move " + target.string() + " in: " + ec.message();
            fs::rename(old, target, ec);
            return false;
        }
        fs::remove_all(old, ec);
    }
    if (listing) {
        error = "cannot list " + staging + ": " + listing.message();
        return false;
    }
    return true;
}
