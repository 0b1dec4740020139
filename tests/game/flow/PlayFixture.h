#pragma once
// The real game, headless: the packaged assets, a headless display for the sprites (frames are
// not drawn), a private folder of its own, test phone services, and every log line of the run.
// Levels come from the packaged pack or from files a test writes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ServiceFactory.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/GameParam.h"
#include "game/core/Killzone.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Platform.h"
#include "game/play/TouchpadUI.h"
#include "game/scene/GameScene.h"
#include "game/scene/HeadlessStartTap.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/WinMenu.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

class PlayFixture : public ::testing::Test {
protected:
    LogCapture captured;  // every log line of the run, kept off stderr
    static constexpr float Step = 1.0f / 60.0f;
    bool withAudio = false;  // set before Start: the scene gets an audio system (dummy device)

    void SetUp() override {
        storage = std::make_unique<eng::Storage>(data.Path());
        prefs = std::make_unique<eng::Preferences>(storage->PreferencesFile());
        assets = std::make_unique<eng::Assets>(TESSARON_ASSETS_DIR);
        resources = std::make_unique<eng::Resources>(*assets);
        test = eng::ServiceFactory::MakeTest();
        display = eng::Display::OpenHeadless(720, 1280);
    }
    void TearDown() override {
        scene.reset();
        GameScene::ResetClassState();
    }

    // Builds the game and runs it up to the main screen, the level pack unpacked.
    void Start(bool autoplay = false, unsigned seed = 1) {
        scene = std::make_unique<eng::Scene>();
        scene->random.Seed(seed);
        input = &scene->AddSystem<eng::Input>();
        render = &scene->AddSystem<eng::RenderSystem>(display.get());
        if (withAudio) scene->AddSystem<eng::AudioSystem>(*scene);
        ASSERT_TRUE(render->Atlas().Load(display->Renderer(), TESSARON_ASSETS_DIR));
        render->drawing = false;
        GameEnvironment env;
        env.storage = storage.get();
        env.preferences = prefs.get();
        env.assets = assets.get();
        env.resources = resources.get();
        env.services = &test.services;
        env.screenHeight = 1280;
        env.tapStart = true;
        env.autoplay = autoplay;
        env.applicationPause = &applicationPause;
        parts = GameScene::Build(*scene, env);
        manager = parts.manager;
        // The pack is unpacked on a worker thread: give it real time between frames.
        ASSERT_TRUE(RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return Loader::complete && Manager::use && parts.mainScreen->ActiveSelf();
            },
            30000))
            << "the game never reached the main screen:\n"
            << Log();
    }
    std::string Log() const {
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        return all;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->RunFrame(Step);
    }
    // Frames until `done` holds (checked before each frame); false after `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            scene->RunFrame(Step);
        }
        return done();
    }

    // A level of location 1 with these cells (row-major from the top-left; "" for empty).
    void WriteLevel(int lvl, const std::vector<std::string>& cells) {
        LevelMap map;
        map.blocks.resize(static_cast<size_t>(manager->gridWidth * manager->gridHeight));
        for (size_t i = 0; i < cells.size() && i < map.blocks.size(); ++i) map.blocks[i].id = cells[i];
        const std::string path = LevelPaths::LevelPath(manager->LevelsPath(), lvl, 1);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << *LevelFile::Scramble(LevelFile::ToJson(map));
    }
    // Loads the level and runs through the countdown until the ball waits on the paddle.
    void Play(int lvl) {
        ASSERT_TRUE(manager->Load(lvl, 1)) << Log();
        ASSERT_TRUE(RunUntil([&] { return manager->_load && !Manager::use->startTimer->Showing(); }, 600))
            << "the countdown never ended";
    }

    // A finger's tap at the centre of a button.
    void Tap(const eng::Button& button) {
        const eng::Vec2 at = HeadlessStartTap::CentreOf(button);
        input->FingerDown(0, at);
        input->FingerUp(0, at);
        Frames(2);
    }
    GameplayMenu& Hud() const { return *parts.flow.gameplayMenu; }
    // The win screen once its opening is over (its buttons take taps only then), left by QUIT.
    void QuitWin() {
        ASSERT_TRUE(RunUntil([&] { return parts.win->Shown() && !parts.win->Opening(); }, 300))
            << "no win screen";
        Tap(*parts.win->buttons[2]);
    }
    // The lose screen left by GIVE UP.
    void GiveUp() {
        ASSERT_TRUE(parts.lose->Shown()) << "no lose screen";
        Tap(*parts.lose->giveUp);
    }
    eng::Vec2 ScreenOf(eng::Vec2 world) const { return render->mainCamera->WorldToScreen(world); }
    // The ball on the paddle is launched the way a finger does it, then dropped into the kill zone.
    void LaunchAndDrop() {
        Platform* platform = Platform::use;
        input->FingerDown(1, ScreenOf(platform->touchpad->graphics.front()->WorldBounds().center));
        Frames(2);
        input->FingerUp(1, {});
        Frames(2);
        const eng::Vec2 at = ScreenOf(platform->parent->Position());
        input->FingerDown(1, at);
        Frames(2);
        input->FingerMove(1, at + eng::Vec2{4, 0});
        Frames(2);
        input->FingerUp(1, {});
        Frames(2);
        ASSERT_TRUE(Manager::GameStarted) << "the ball was not launched";
        for (Ball* b : BallManager::use->balls) {
            if (!b->obj->ActiveSelf() || b->Dead) continue;
            b->parent->SetPosition(
                {manager->killzone->GetTransform().Position().x, Manager::screenRamka[0].y + 0.2f});
            b->body->SetVelocity({0, -GameParam::speed});
        }
    }

    TempFolder data;
    std::unique_ptr<eng::Storage> storage;
    std::unique_ptr<eng::Preferences> prefs;
    std::unique_ptr<eng::Assets> assets;
    std::unique_ptr<eng::Resources> resources;
    eng::TestServices test;
    std::unique_ptr<eng::Display> display;
    eng::Event<bool> applicationPause;
    std::unique_ptr<eng::Scene> scene;
    eng::Input* input = nullptr;
    eng::RenderSystem* render = nullptr;
    GameSceneParts parts;
    Manager* manager = nullptr;
    std::vector<std::string>& lines = captured.lines;
    std::vector<std::string>& errors = captured.errors;
};
