// What the game holds, as the headless app runs it (720 x 1280 target, sprites drawn): on the
// start screen, and while level 1-1 plays itself. The figures are counters, not times:
//   rss_MB       resident now (VmRSS), peak_MB the most since the run began (VmHWM, reset first)
//   atlas_MB     pixels of the atlas pages read now, pages how many of them
// bench/window.sh gives the same for the windowed game.
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Manager.h"
#include "tests/support/HeadlessGame.h"

namespace {

double StatusMB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string_view(field).size())) / 1024;
    return 0;
}

void Report(benchmark::State& state, HeadlessGame& game) {
    state.counters["rss_MB"] = StatusMB("VmRSS:");
    state.counters["peak_MB"] = StatusMB("VmHWM:");
    state.counters["atlas_MB"] = static_cast<double>(game.render->Atlas().ResidentBytes()) / (1 << 20);
    state.counters["pages"] = game.render->Atlas().ResidentPages();
}

struct Run {
    HeadlessGame game{{.assetsDir = TESSARON_ASSETS_DIR}};
    bool startShown = false;
    int sink = eng::Log::AddSink([this](eng::LogLevel, std::string_view text) {
        if (text == "Loader: start button shown") startShown = true;
    });
    Run() {
        eng::Log::SetQuiet(true);
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    }
    ~Run() {
        game.Drop();
        eng::Log::RemoveSink(sink);
        eng::Log::SetQuiet(false);
    }
};

void MemoryStartScreen(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        run.game.Build(1, true);
        if (!run.game.RunUntil([&] { return run.startShown; }, 6000)) state.SkipWithError("no START button");
        run.game.Frames(60);
        Report(state, run.game);
    }
}
BENCHMARK(MemoryStartScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void MemoryLevelPlaying(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        run.game.choices.tapStart = true;
        run.game.choices.autoplay = true;
        run.game.choices.levelLoc = run.game.choices.levelLvl = 1;
        run.game.Build(1, true);
        if (!run.game.RunUntil([] { return Manager::GameStarted; }, 20000)) state.SkipWithError("no level");
        run.game.Frames(600);
        Report(state, run.game);
    }
}
BENCHMARK(MemoryLevelPlaying)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // as the app sets it (app/main.cpp)
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
