// The shipped level pack on a first start: LevelPackInstall does what the loading screen's
// worker does (extract beside the levels, check every level file as the game reads it, record,
// swap); the extraction alone shows what the check costs on top. The archive's size is a counter.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/archive/ZipArchive.h"
#include "game/core/LevelTemplates.h"
#include "game/levelpack/LevelPackInstall.h"

namespace {

namespace fs = std::filesystem;

const std::string Pack = std::string(TESSARON_ASSETS_DIR) + "/levels.zip";

std::string Work(const char* name) {
    const fs::path dir = fs::temp_directory_path() / (std::string("tessaron-bench-") + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

void FirstStartInstall(benchmark::State& state) {
    const std::string dir = Work("install");
    LevelTemplates templates;
    for (const auto& entry : fs::directory_iterator(std::string(TESSARON_ASSETS_DIR) + "/Block"))
        if (entry.path().stem() != "index") templates.AddBlock(entry.path().stem().string());
    for (const auto& entry : fs::directory_iterator(std::string(TESSARON_ASSETS_DIR) + "/Item"))
        if (entry.path().stem() != "index") templates.AddItem(entry.path().stem().string());
    LevelPackRules rules;
    rules.templates = &templates;
    std::atomic<int> extracted{0};
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir + "/Levels");  // a first start: no levels yet
        state.ResumeTiming();
        if (!LevelPackInstall::Install(Pack, dir + "/Levels", rules, "packaged", extracted, error))
            state.SkipWithError(error.c_str());
    }
    state.counters["files"] = extracted.load();
    state.counters["archive_kB"] = static_cast<double>(fs::file_size(Pack)) / 1024;
    fs::remove_all(dir);
}
BENCHMARK(FirstStartInstall)->Unit(benchmark::kMillisecond);

// What every later start pays before it trusts the installed levels.
void LaterStartRecover(benchmark::State& state) {
    const std::string dir = Work("recover");
    LevelPackRules rules;
    std::atomic<int> extracted{0};
    std::string error, note;
    if (!LevelPackInstall::Install(Pack, dir + "/Levels", rules, "packaged", extracted, error))
        state.SkipWithError(error.c_str());
    for (auto _ : state)
        if (!LevelPackInstall::Recover(dir + "/Levels", rules, note)) state.SkipWithError(note.c_str());
    fs::remove_all(dir);
}
BENCHMARK(LaterStartRecover)->Unit(benchmark::kMillisecond);

void ExtractOnly(benchmark::State& state) {
    const std::string dir = Work("extract");
    std::atomic<int> extracted{0};
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir + "/out");
        state.ResumeTiming();
        if (eng::ZipArchive::ExtractAll(Pack, dir + "/out", extracted, error) != 1)
            state.SkipWithError(error.c_str());
    }
    state.counters["files"] = extracted.load();
    fs::remove_all(dir);
}
BENCHMARK(ExtractOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
