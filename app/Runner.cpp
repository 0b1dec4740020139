#include "Runner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "DisplaySettings.h"
#include "FramePacer.h"
#include "LevelOutcome.h"
#include "ServiceOverlayView.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebClient.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ServiceFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Loader.h"
#include "game/scene/GameScene.h"

int Runner::Run() {
    // The platform's facilities live for the whole run, longer than the scene: components hold
    // their pointers and listen to the pause event to the end.
    eng::Storage storage(options_.dataDir);
    if (!storage.IsReady()) {
        std::fprintf(stderr, "tessaron: no private storage folder; try --data-dir DIR\n");
        return 1;
    }
    eng::Assets assets(options_.assetsDir);
    eng::Resources resources(assets);
    eng::Preferences preferences(storage.PreferencesFile());
    eng::WebClient web({assets.Folder(), options_.caFile});
    eng::Reachability reachability(options_.offline);
    eng::DesktopServiceOptions serviceOptions = options_.services;
    serviceOptions.storageDir = storage.PrivateFolder();
    eng::Services services = eng::ServiceFactory::MakeDesktop(serviceOptions);
    eng::Event<bool> applicationPause;

    AppOptions displayOptions = options_;
    DisplaySettings::Apply(storage.PathOf("display.json"), displayOptions);
    std::unique_ptr<eng::Display> display =
        options_.headless ? eng::Display::OpenHeadless(options_.screenWidth, options_.screenHeight)
                          : eng::Display::OpenWindow(options_.screenWidth, options_.screenHeight, "Tessaron",
                                                     {displayOptions.renderer});
    if (!display) {
        std::fprintf(stderr,
                     "tessaron: no display; run headless with: tessaron --headless --frames 600 --screenshot "
                     "frame.png\n");
        return 1;
    }
    GameEnvironment env;
    env.storage = &storage;
    env.preferences = &preferences;
    env.assets = &assets;
    env.resources = &resources;
    env.services = &services;
    env.web = &web;
    env.reachability = &reachability;
    env.display = display.get();
    // Headless runs keep the sound bookkeeping but open no device.
    env.silent = options_.headless;
    // Headless there is no finger: the run taps the start button itself.
    env.tapStart = options_.headless || options_.autoplay;
    env.autoplay = options_.autoplay;
    // "--lang ru" names the language by its code; the game's files go by the name.
    if (!options_.services.language.empty() && services.appInfo)
        env.language = services.appInfo->SystemLanguage();
    env.applicationPause = &applicationPause;
    // The exit button's way out is the platform's quit, which the frame loop below answers by
    // saving and leaving.
    env.quit = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    if (options_.level) {
        env.levelLoc = options_.level->first;
        env.levelLvl = options_.level->second;
    }

    eng::Scene scene;
    const unsigned seed =
        options_.seed != 0 ? options_.seed : static_cast<std::uint32_t>(SDL_GetPerformanceCounter());
    scene.random.Seed(seed);
    const GameSceneParts parts = GameScene::Build(scene, env);
    eng::Input& input = *scene.GetSystem<eng::Input>();
    eng::RenderSystem& render = *scene.GetSystem<eng::RenderSystem>();
    render.drawing = !options_.noDraw;
    ServiceOverlayView::AddTo(scene, *services.overlays, *scene.GetSystem<eng::UiSystem>());
    if (options_.untilEnd) return UntilEnd(scene, seed);

    const float headlessStep = 1.0f / 60.0f;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [freq] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
    const int rate = displayOptions.fps > 0       ? displayOptions.fps
                     : display->RefreshRate() > 0 ? display->RefreshRate()
                                                  : 60;
    FramePacer pacer(rate, display->VsyncAsked());
    int drawn = 0;
    bool paced = false;
    // Frames by how they were drawn (see DrawList::Redraw), and the time their work took.
    struct RedrawCount {
        int frames = 0;
        double seconds = 0;
    } redraws[3];
    if (!display->Headless() && pacer.VsyncTrusted())
        eng::Log::Info("pacing: the display's vsync, while it holds");
    const double start = seconds();
    double last = start, hiddenFor = 0;
    for (int frame = 0; options_.frames < 0 || frame < options_.frames;) {
        if (!options_.screenshot.empty() && frame == options_.frames - 1)
            render.RequestScreenshot(options_.screenshot);
        float dt = headlessStep;
        if (!display->Headless()) {
            eng::PlatformEvents events = display->PollEvents(input);
            if (events.quit) {
                // Closing the window (or a signal) is the desktop's way of leaving: the game
                // saves as it does when a phone sends it to the background.
                applicationPause.Invoke(true);
                break;
            }
            if (events.enteredBackground) applicationPause.Invoke(true);
            if (events.enteredForeground) applicationPause.Invoke(false);
            if (events.hidden) {
                // Out of sight: no frames, just wait for the platform to say something.
                const double from = seconds();
                SDL_WaitEventTimeout(nullptr, 250);
                last = seconds();
                hiddenFor += last - from;
                pacer.Restart();
                continue;
            }
            const double now = seconds();
            dt = static_cast<float>(now - last);
            last = now;
        }
        const double frameStart = seconds();
        scene.RunFrame(dt);
        ++frame;
        const auto kind = static_cast<size_t>(render.LastRedraw());
        ++redraws[kind].frames;
        redraws[kind].seconds += seconds() - frameStart;
        if (!display->Headless()) {
            // Until START is up (for a second at most) the frames come back to back: each step of
            // the start sequence waits for the next frame, where the services answer, and the
            // loading screen has nothing that needs a steady rate.
            const bool starting = parts.loader && !parts.loader->StartShown() && seconds() - start < 1.0;
            const double wait = starting ? 0 : pacer.AfterFrame(seconds());
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        if (!display->Headless() && paced != !pacer.VsyncTrusted()) {
            paced = !pacer.VsyncTrusted();
            eng::Log::Info("pacing: sleeping to " + std::to_string(rate) + " frames per second");
        }
        drawn = frame;
    }
    if (!display->Headless()) {
        char line[160];
        std::snprintf(line, sizeof line, "pacing: %d frames drawn in %.2f s, %.2f s of it hidden", drawn,
                      seconds() - start - hiddenFor, hiddenFor);
        eng::Log::Info(line);
        auto share = [&](eng::DrawList::Redraw r) {
            const RedrawCount& c = redraws[static_cast<size_t>(r)];
            return std::to_string(drawn > 0 ? 100 * c.frames / drawn : 0) + " % (" +
                   std::to_string(c.frames > 0 ? static_cast<int>(c.seconds * 1e6 / c.frames) : 0) + " us)";
        };
        eng::Log::Info("render: frames drawn whole " + share(eng::DrawList::Redraw::Full) + ", in part " +
                       share(eng::DrawList::Redraw::Partial) + ", unchanged " +
                       share(eng::DrawList::Redraw::None));
    }
    if (!options_.screenshot.empty() && options_.frames < 0) {
        render.RequestScreenshot(options_.screenshot);
        scene.RunFrame(headlessStep);
    }
    if (!options_.screenshot.empty() && !render.LastScreenshotOk()) {
        eng::Log::Error("tessaron: the screenshot was not written");
        return 1;
    }
    return 0;
}

int Runner::UntilEnd(eng::Scene& scene, unsigned seed) {
    // The same fixed step as every headless run, with no pacing: the level's result comes as
    // fast as the machine can play it. The pack unpacks on a worker thread, so until it is in
    // the frames give that thread the core; the give-up clock starts once it is. How many frames
    // the unpacking took differs from run to run, so the random source starts again from the
    // seed then: one seed plays the level the same way every time.
    constexpr float step = 1.0f / 60.0f;
    LevelOutcome outcome(options_.level->first, options_.level->second);
    const long long limit = static_cast<long long>(options_.maxSeconds) * 60;
    long long counted = 0;
    for (int frame = 0; (options_.frames < 0 || frame < options_.frames) && counted < limit; ++frame) {
        scene.RunFrame(step);
        outcome.AfterFrame(step);
        if (outcome.Decided()) break;
        if (!Loader::complete) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (counted++ == 0) scene.random.Seed(seed);
    }
    std::printf("%s\n", outcome.Json(seed).c_str());
    std::fflush(stdout);
    return outcome.Decided() ? 0 : 1;
}
