/*
 * Keeps the long-lived facilities apart from the scene that runs on them. The constructor makes
 * the facilities once; each build drops the old scene, hands pointers to those facilities to the
 * scene builder and picks up the new scene's input and render systems. The stepping methods then
 * advance that scene by fixed steps, so a build has to come before any of them.
 */
#include "tests/support/HeadlessGame.h"

#include <chrono>
#include <cstdio>
#include <thread>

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
#include "game/scene/HeadlessStartTap.h"

HeadlessGame::HeadlessGame(HeadlessGameSetup setup) : setup_(std::move(setup)) {
    storage = std::make_unique<eng::Storage>(setup_.dataDir.empty() ? tempData.Path() : setup_.dataDir);
    prefs = std::make_unique<eng::Preferences>(storage->PreferencesFile());
    assets = std::make_unique<eng::Assets>(setup_.assetsDir);
    resources = std::make_unique<eng::Resources>(*assets);
    web = std::make_unique<eng::WebClient>(eng::WebSettings{assets->Folder(), ""});
    reachability = std::make_unique<eng::Reachability>();
    test = eng::ServiceFactory::MakeTest();
    if (setup_.display) display = eng::Display::OpenHeadless(setup_.width, setup_.height);
}

// Dropping explicitly also resets the class-wide state, which destroying the members alone would
// leave behind.
HeadlessGame::~HeadlessGame() { Drop(); }

void HeadlessGame::Drop() {
    scene.reset();
    input = nullptr;
    render = nullptr;
    parts = {};
    GameScene::ResetClassState();
}

GameSceneParts& HeadlessGame::Build(unsigned seed, bool drawing) {
    Drop();
    // A copy, so the pointers filled in below never reach `choices` and the next build starts from
    // the same run choices.
    GameEnvironment env = choices;
    env.storage = storage.get();
    env.preferences = prefs.get();
    env.assets = assets.get();
    env.resources = resources.get();
    env.services = &test.services;
    env.web = web.get();
    env.reachability = reachability.get();
    env.display = display.get();
    env.silent = !soundDevice;
    env.applicationPause = &applicationPause;
    scene = std::make_unique<eng::Scene>();
    // Seeded before the scene is built, so draws made from it during building follow the seed too.
    scene->random.Seed(seed);
    parts = GameScene::Build(*scene, env);
    input = scene->GetSystem<eng::Input>();
    render = scene->GetSystem<eng::RenderSystem>();
    render->drawing = drawing;
    return parts;
}

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i) scene->RunFrame(Step);
}

void HeadlessGame::Tap(const eng::Button& button) {
    const eng::Vec2 at = HeadlessStartTap::CentreOf(button);
    // Both events are handed over before a frame runs.
    input->FingerDown(0, at);
    input->FingerUp(0, at);
    Frames(2);
}

bool HeadlessGame::Screenshot(const std::string& path) {
    render->RequestScreenshot(path);
    Frames(1);
    if (!render->LastScreenshotOk()) std::fprintf(stderr, "%s was not written\n", path.c_str());
    return render->LastScreenshotOk();
}

bool HeadlessGame::RunUntilLoaded(const std::function<bool()>& done, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        // The deadline is tested after `done`, so a condition that already holds succeeds even
        // with zero seconds.
        if (std::chrono::steady_clock::now() > giveUp) return false;
        scene->RunFrame(Step);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool HeadlessGame::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        scene->RunFrame(Step);
    }
    // Looks once more after the last frame: a limit of 3 runs at most 3 frames but checks up to 4
    // times.
    return done();
}
