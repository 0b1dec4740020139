// The whole game frame on a busy level: a full board of mixed block kinds, the three kinds of
// turret along the top, two bonuses falling and five balls in play, steered by the autoplay. Once
// without drawing (frame loop, physics, effects) and once drawn into the headless target. Every few
// seconds of play the level is set up again (outside the timing), so the board stays full; the
// frames without drawing also give the game seconds a core plays per second. The "Firing" pair
// does the same with the paddle's laser and twin guns firing without a break. The "BossFight"
// pair plays the tenth location's boss fight instead: five balls on the boss and its parts, its
// attacks in the air; the "BossAttacks" pair pushes the same boss's clocks so that its side
// plasma, rocket salvo and jaw overlap all the time (the most projectiles a fight shows). The
// "Swarm" pair plays the busy level with a dozen swarm blocks always in the air (looping, diving,
// shooting; a new one takes the place of each that ends). Then the menu screens drawn, for
// comparison with a drawn game frame: the map, a location's level grid, the pre-level window, the
// reward calendar and the prize wheel.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/boss/SwarmManager.h"
#include "game/core/GameParam.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/Bonus.h"
#include "game/play/BonusComp.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/TurelBullet.h"
#include "game/progress/Daily.h"
#include "game/progress/LocationManager.h"
#include "game/progress/Roulette.h"
#include "game/scene/GameScene.h"
#include "game/ui/CrystallAwardsManager.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/SoundManager.h"
#include "game/ui/WinMenu.h"
#include "tests/support/HeadlessGame.h"

// Every allocation of the program is counted, so the figures show what a frame allocates.
namespace {
std::atomic<long long> allocations{0};
std::atomic<bool> inMeasuredWork{false};
}  // namespace

// Called for each allocation made inside measured work. Nothing but a debugger uses it: a
// breakpoint here shows where a frame allocates (`gdb -ex 'break AllocatedInMeasuredWork'`).
extern "C" [[gnu::noinline]] void AllocatedInMeasuredWork(std::size_t size) { asm volatile("" ::"r"(size)); }

// The replacements pair malloc with free; g++ cannot see that and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (inMeasuredWork.load(std::memory_order_relaxed)) AllocatedInMeasuredWork(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

constexpr float Step = HeadlessGame::Step;

// Runs `work` and gives the number of allocations it made.
template <typename Work>
long long Allocations(Work&& work) {
    const long long before = allocations.load(std::memory_order_relaxed);
    inMeasuredWork.store(true, std::memory_order_relaxed);
    work();
    inMeasuredWork.store(false, std::memory_order_relaxed);
    return allocations.load(std::memory_order_relaxed) - before;
}
constexpr int FramesPerSetup = 300;  // five seconds of play, then a fresh board
constexpr int BusyLevel = 99;
constexpr int BossLevel = 100, BossLocation = 10;

const char* const Kinds[] = {"block_red",        "block_blue_hp2", "block_green_hp3",   "block_steel",
                             "block_orange_hp4", "block_glitch",   "block_radioactive", "block_blink",
                             "block_purple",     "block_gravity",  "block_lootbox",     "block_cyan_hp2"};

struct Game {
    HeadlessGame harness{{.assetsDir = TESSARON_ASSETS_DIR}};
    GameSceneParts* parts_ = nullptr;
    std::unique_ptr<eng::Scene>& scene = harness.scene;
    Manager* manager = nullptr;
    bool boss = false;
    bool busiest = false;  // every attack of the boss as often as it can
    eng::Object* mainScreen = nullptr;

    explicit Game(bool drawing, bool bossFight = false) : boss(bossFight) {
        eng::Log::SetQuiet(true);
        harness.choices.tapStart = true;
        harness.choices.autoplay = true;
        GameSceneParts& parts = harness.Build(7, drawing);
        parts_ = &parts;
        manager = parts.manager;
        mainScreen = parts.mainScreen;
        // The pack unpacks on a worker thread.
        for (int i = 0; i < 30000 && !(Loader::complete && Manager::use); ++i) {
            scene->RunFrame(Step);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < 120; ++i) scene->RunFrame(Step);
        // Play shows the board alone, as the level menu would.
        if (parts.mainScreen) parts.mainScreen->SetActive(false);
        if (parts.loadingScreen) parts.loadingScreen->SetActive(false);
        WriteBusyLevel();
    }
    ~Game() {
        harness.Drop();
        eng::Log::SetQuiet(false);
    }

    void WriteBusyLevel() {
        LevelMap map;
        map.blocks.resize(static_cast<size_t>(manager->gridWidth * manager->gridHeight));
        for (size_t i = 0; i < map.blocks.size(); ++i)
            map.blocks[i].id = Kinds[(i * 7 + i / 11) % std::size(Kinds)];
        // Each turret covers two columns and two rows from its anchor on the top row.
        const int w = manager->gridWidth;
        for (auto [x, name] :
             {std::pair{0, "item_turel"}, std::pair{4, "item_vortex"}, std::pair{9, "item_generator"}})
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    map.blocks[static_cast<size_t>(dy * w + x + dx)].id = dx == 0 && dy == 0 ? name : "";
        const std::string path = LevelPaths::LevelPath(manager->LevelsPath(), BusyLevel, 1);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << *LevelFile::Scramble(LevelFile::ToJson(map));
    }
    // A full board again, and five balls in play once the autoplay has launched the first.
    void Setup() {
        if (boss) {
            // The fight from its start: fly-in over, the boss at full health.
            manager->Load(BossLevel, BossLocation);
            for (int i = 0; i < 600 && !BossManager::use->inStart; ++i) scene->RunFrame(Step);
            if (busiest && BossManager::use->boss) {
                Boss& b = *BossManager::use->boss;
                b.rateOfFireMin = b.rateOfFireMax = b.rateOfFire = 0.3f;
                for (Boss::Scenario& phase : b.scenarios) phase.timer = 0.3f;
            }
        } else {
            manager->Load(BusyLevel, 1);
        }
        for (int i = 0; i < 600 && !Manager::GameStarted; ++i) scene->RunFrame(Step);
        if (BallManager::use) BallManager::use->Multi(4);
        // Two bonuses on their way down (made once, then reused from the pool).
        Bonus& bonus = *Bonus::use;
        for (auto [mode, x] :
             {std::pair{BonusMode::MedKit, -2.0f}, std::pair{BonusMode::MaxPlatform, 2.0f}}) {
            BonusComp* b = bonus.GetBonus(mode);
            if (!b && bonus.GetBonusInst(mode)) {
                b = BonusComp::Instantiate(*bonus.GetBonusInst(mode));
                bonus.last.push_back(b);
            }
            if (b && !b->Falling()) {
                b->Setup({x, 3});
                ++Bonus::Counter;
            }
        }
        for (int i = 0; i < 30; ++i) scene->RunFrame(Step);
    }
};

// What is on screen over (or instead of) the busy board.
enum class Over { Nothing, WinScreen, MainScreen };

void Show(Game& game, Over over) {
    if (over == Over::WinScreen) game.parts_->win->menu->SetActive(true);
    // Through the menu manager, as the game opens it: the world's camera goes off under it.
    if (over == Over::MainScreen) MenuManager::ActiveMenu("Main");
}

// With `weapons` the paddle's laser and its guns fire all the time: a new burst starts as soon
// as the last has ended.
void KeepFiring() {
    Platform* paddle = Platform::use;
    if (!paddle || paddle->Dead) return;
    if (paddle->laser && !paddle->laser->IsActive) paddle->laser->Active(5);
    if (!paddle->isGun) paddle->GunSet();
}

constexpr int SwarmInFlight = 12;

// Swarm blocks launched from the top of the board until a dozen fly, one to each side in turn.
void KeepSwarm(eng::Scene& scene) {
    SwarmManager* swarm = SwarmManager::use;
    if (!swarm || !Platform::use || !Manager::InGame) return;
    // The paddle takes what the swarm deals and stays whole: the case measures a swarm in flight.
    GameParam::HP = static_cast<int>(GameParam::health_player);
    for (int n = swarm->InFlight(); n < SwarmInFlight; ++n) {
        const float x = scene.random.Range(-3.5f, 3.5f);
        swarm->Add({x, 5}, Platform::use->parent, SwarmType::random, x < 0 ? 1 : -1);
    }
}

// With `popups` a crystal's "+n" pop-up starts over the paddle every tenth frame, as a shower
// of caught crystals would: three or four are playing at any time.
void Run(benchmark::State& state, bool drawing, bool weapons = false, Over over = Over::Nothing,
         bool boss = false, bool popups = false, bool swarm = false, bool busiest = false,
         int warmBoards = 0) {
    Game game(drawing, boss);
    game.busiest = busiest;
    int frames = 0;
    // Boards played first, untimed: the caches and pools the game fills as it meets things
    // (players, effects, screen-size copies) are full, so what remains is what every frame costs.
    for (int board = 0; board < warmBoards; ++board) {
        game.Setup();
        for (int i = 0; i < FramesPerSetup; ++i) game.scene->RunFrame(Step);
    }
    game.Setup();
    Show(game, over);
    long long balls = 0, blocks = 0, allocated = 0, turrets = 0, bonuses = 0, ships = 0, shots = 0;
    for (auto _ : state) {
        if (frames == FramesPerSetup) {
            state.PauseTiming();
            game.Setup();
            Show(game, over);
            frames = 0;
            state.ResumeTiming();
        }
        if (weapons) KeepFiring();
        if (swarm) KeepSwarm(*game.scene);
        if (popups && frames % 10 == 0 && CrystallAwardsManager::use && Platform::use)
            CrystallAwardsManager::use->Add(1 + frames / 10 % 3, Platform::use->parent->Position());
        if (busiest) GameParam::HP = 1000;  // the paddle outlives the fire
        allocated += Allocations([&] { game.scene->RunFrame(Step); });
        ++frames;
        // A boss that died early is fought again from the start at the next set-up.
        if (boss && !BossManager::Active) frames = FramesPerSetup;
        balls += BallManager::ballCount;
        blocks += Manager::BlockCounter;
        turrets += Manager::ItemCounter;
        bonuses += Bonus::Counter;
        ships += SwarmManager::use ? SwarmManager::use->InFlight() : 0;
        if (const BossManager* bosses = BossManager::use) {
            shots += bosses->rockets.ActiveCount() + bosses->plasmas.ActiveCount();
            for (const TurelBullet* b : game.manager->turelBullets) shots += b->Flying() ? 1 : 0;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["balls"] = static_cast<double>(balls) / n;
    state.counters["blocks"] = static_cast<double>(blocks) / n;
    state.counters["turrets"] = static_cast<double>(turrets) / n;
    state.counters["bonuses"] = static_cast<double>(bonuses) / n;
    if (swarm) state.counters["swarm"] = static_cast<double>(ships) / n;
    state.counters["boss_shots"] = static_cast<double>(shots) / n;
    state.counters["allocs/frame"] = static_cast<double>(allocated) / n;
    // What a run to the end (`--until-end --no-draw`) gets out of one core: game seconds played
    // per second of the process's time.
    state.counters["game_s/s"] = benchmark::Counter(n * Step, benchmark::Counter::kIsRate);
}

void GameFrameNoDrawing(benchmark::State& state) { Run(state, false); }
BENCHMARK(GameFrameNoDrawing)->Unit(benchmark::kMicrosecond)->MinTime(3);

void GameFrameDrawn(benchmark::State& state) { Run(state, true); }
BENCHMARK(GameFrameDrawn)->Unit(benchmark::kMicrosecond)->MinTime(3);

// The same after three boards played: the frame of a game that has been running a while.
void GameFrameDrawnWarm(benchmark::State& state) {
    Run(state, true, false, Over::Nothing, false, false, false, false, 3);
}
BENCHMARK(GameFrameDrawnWarm)->Unit(benchmark::kMicrosecond)->MinTime(3);

void GameFrameCrystalPopUpsDrawnWarm(benchmark::State& state) {
    Run(state, true, false, Over::Nothing, false, true, false, false, 3);
}
BENCHMARK(GameFrameCrystalPopUpsDrawnWarm)->Unit(benchmark::kMicrosecond)->MinTime(3);

// 0: the map; 1: the level grid of location 1; 2: the pre-level window over the map; 3: the reward
// calendar; 4: the prize wheel turning (its braking delay never ends).
void MenuScreenDrawn(benchmark::State& state) {
    Game game(true);
    GameSceneParts& parts = *game.parts_;
    MenuManager::ActiveMenu("Main");
    if (state.range(0) == 1) parts.locations->Open(parts.locations->locations[0]);
    if (state.range(0) == 2) parts.preGame->Open(1, 1, true);
    if (state.range(0) == 3) parts.rewards.daily->Setup();
    if (state.range(0) == 4) {
        Roulette& wheel = *parts.rewards.roulette;
        wheel.ReTimer(Roulette::Period);
        wheel.Open();
        wheel.min = wheel.max = 1e6f;
        wheel.GetStart();
    }
    for (int i = 0; i < 60; ++i) game.scene->RunFrame(Step);  // openings over, texts cached
    long long allocated = 0;
    for (auto _ : state) {
        allocated += Allocations([&] { game.scene->RunFrame(Step); });
    }
    state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(MenuScreenDrawn)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond)->MinTime(2);

void GameFrameFiringNoDrawing(benchmark::State& state) { Run(state, false, true); }
BENCHMARK(GameFrameFiringNoDrawing)->Unit(benchmark::kMicrosecond)->MinTime(3);

void GameFrameFiringDrawn(benchmark::State& state) { Run(state, true, true); }
BENCHMARK(GameFrameFiringDrawn)->Unit(benchmark::kMicrosecond)->MinTime(3);

// The win screen over a board still playing, and the main screen (which hides the board): each
// should cost no more than a play frame.
void WinScreenFrameDrawn(benchmark::State& state) { Run(state, true, false, Over::WinScreen); }
BENCHMARK(WinScreenFrameDrawn)->Unit(benchmark::kMicrosecond)->MinTime(3);

void MainScreenFrameDrawn(benchmark::State& state) { Run(state, true, false, Over::MainScreen); }
BENCHMARK(MainScreenFrameDrawn)->Unit(benchmark::kMicrosecond)->MinTime(3);

// The win screen as a player sees it: the board cleared and the level won as the game wins it
// (balls gone, the paddle still), once the screen's opening is over. The case above keeps a busy
// board playing under the screen, which the game never shows.
void WinScreenAfterWinDrawn(benchmark::State& state) {
    Game game(true);
    game.Setup();
    game.manager->ClearBoard();
    game.manager->ToWin();
    WinMenu& win = *game.parts_->win;
    for (int i = 0; i < 600 && !(win.Shown() && !win.Opening()); ++i) game.scene->RunFrame(Step);
    for (int i = 0; i < 60; ++i) game.scene->RunFrame(Step);
    long long allocated = 0;
    for (auto _ : state) {
        allocated += Allocations([&] { game.scene->RunFrame(Step); });
    }
    state.counters["shown"] = win.Shown() ? 1 : 0;
    state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(WinScreenAfterWinDrawn)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BossFightNoDrawing(benchmark::State& state) { Run(state, false, false, Over::Nothing, true); }
BENCHMARK(BossFightNoDrawing)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BossFightDrawn(benchmark::State& state) { Run(state, true, false, Over::Nothing, true); }
BENCHMARK(BossFightDrawn)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BossAttacksNoDrawing(benchmark::State& state) {
    Run(state, false, false, Over::Nothing, true, false, false, true);
}
BENCHMARK(BossAttacksNoDrawing)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BossAttacksDrawn(benchmark::State& state) {
    Run(state, true, false, Over::Nothing, true, false, false, true);
}
BENCHMARK(BossAttacksDrawn)->Unit(benchmark::kMicrosecond)->MinTime(3);

// Sound effects through the pool once it has grown: a burst of 16 (a busy frame's worth) is
// timed and its allocations counted; the players are let go, untimed, before the next burst.
void SoundBurst(benchmark::State& state) {
    Game game(false);
    SoundManager& sounds = *game.parts_->settings.soundManager;
    const SoundManager::Clip clip = SoundManager::Find("block_hit");
    constexpr int Burst = 16;
    game.scene->time.timeScale = 1;
    auto release = [&] {
        for (int i = 0; i < 600 && sounds.Busy() > 0; ++i) game.scene->RunFrame(Step);
    };
    for (int i = 0; i < Burst; ++i) SoundManager::Play(clip);  // the pool grows here, once
    release();
    long long allocated = 0;
    for (auto _ : state) {
        allocated += Allocations([&] {
            for (int i = 0; i < Burst; ++i) SoundManager::Play(clip);
        });
        state.PauseTiming();
        release();
        state.ResumeTiming();
    }
    const double plays = static_cast<double>(state.iterations()) * Burst;
    state.counters["allocs/play"] = static_cast<double>(allocated) / plays;
    state.counters["players"] = static_cast<double>(sounds.comps.size());
    state.counters["plays/s"] = benchmark::Counter(plays, benchmark::Counter::kIsRate);
}
BENCHMARK(SoundBurst)->Unit(benchmark::kMicrosecond)->Iterations(40);

void GameFrameCrystalPopUpsDrawn(benchmark::State& state) {
    Run(state, true, false, Over::Nothing, false, true);
}
BENCHMARK(GameFrameCrystalPopUpsDrawn)->Unit(benchmark::kMicrosecond)->MinTime(3);

void SwarmNoDrawing(benchmark::State& state) { Run(state, false, false, Over::Nothing, false, false, true); }
BENCHMARK(SwarmNoDrawing)->Unit(benchmark::kMicrosecond)->MinTime(3);

void SwarmDrawn(benchmark::State& state) { Run(state, true, false, Over::Nothing, false, false, true); }
BENCHMARK(SwarmDrawn)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
