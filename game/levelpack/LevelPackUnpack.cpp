// Unpacking: the install transaction (LevelPackInstall) runs on a worker thread; the main
// thread only reads the worker's counter and, once it is done, its result.
#include <algorithm>

#include "engine/archive/ZipArchive.h"
#include "engine/core/Scene.h"
#include "game/levelpack/LevelPackInstall.h"
#include "game/levelpack/LevelPackLoader.h"

eng::Routine LevelPackLoader::Unpack(std::string source) {
    float t = 0;
    barBusy = true;
    bar.SetInfo("loader.unpack");
    const int entries = eng::ZipArchive::CountEntries(ArchivePath());
    bar.SetRange(0, static_cast<float>(std::max(0, entries - folders)));
    bar.SetValue(0);
    if (worker.joinable()) worker.join();
    progress = 0;
    workerDone = false;
    worker = std::thread(&LevelPackLoader::UnpackFunc, this, ArchivePath(), LevelsPath(), source);
    for (;;) {
        co_await eng::NextFrame();
        const bool done = workerDone.load(std::memory_order_acquire);
        // The last file shows only once the pack is checked and in place: the bar's end is the
        // install's end.
        const float files = static_cast<float>(progress.load());
        bar.SetValue(done ? files : std::min(files, bar.MaxValue() - 1));
        ShowBar();
        // A refused or broken archive never fills the bar: the worker's end counts as well.
        if (!bar.AtMaximum() && !done) continue;
        t += GetScene().time.deltaTime;
        if (t <= 0.5f || !workerDone.load(std::memory_order_acquire)) continue;
        worker.join();
        Log("ZIP decompress: " + zlog);
        if (!zerror.empty()) Log("ZIP decompress failed: " + zerror);
        // A refused download with no whole levels to fall back on: the packaged copy.
        if (!zerror.empty() && source != PackagedSource && !LevelPackCheck::IsComplete(LevelsPath(), rules)) {
            StartRoutine(RestoreZipFile());
            co_return;
        }
        GetWorker();
        co_return;
    }
}

void LevelPackLoader::UnpackFunc(std::string archive, std::string levels, std::string source) {
    std::string error;
    const bool ok = LevelPackInstall::Install(archive, levels, rules, source, progress, error);
    zerror = ok ? std::string() : error;
    zlog = ok ? "Success!" : "Error!";
    workerDone.store(true, std::memory_order_release);
}
