#pragma once
// The real game through the headless harness: the packaged assets, a headless display for the
// sprites (frames are not drawn), a private folder of its own, test phone services, and every
// log line of the run. Levels come from the packaged pack or from files a test writes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/io/Storage.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/ServiceFactory.h"
#include "engine/ui/Button.h"
#include "game/core/GameParam.h"
#include "game/core/Killzone.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Platform.h"
#include "game/play/TouchpadUI.h"
#include "game/progress/Daily.h"
#include "game/scene/GameScene.h"
#include "game/scene/HeadlessStartTap.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/WinMenu.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LogCapture.h"

class PlayFixture : public ::testing::Test {
protected:
    LogCapture captured;  // every log line of the run, kept off stderr
    static constexpr float Step = HeadlessGame::Step;
    bool withAudio = false;  // set before Start: the audio device opens (the dummy one)

    void SetUp() override { ASSERT_TRUE(game.display); }
    void TearDown() override { game.Drop(); }

    // Builds the game and runs it up to the main screen, the level pack unpacked.
    void Start(bool autoplay = false, unsigned seed = 1) {
        // A player who has read the messages shown once: they would stand in front of the taps.
        for (const std::string& key : GameMessage::OnceKeys()) game.prefs->SetInt(key, 1);
        game.choices.tapStart = true;
        game.choices.autoplay = autoplay;
        game.soundDevice = withAudio;
        game.Build(seed);
        ASSERT_GT(render->Atlas().Count(), 0) << Log();
        manager = parts.manager;
        ASSERT_TRUE(game.RunUntilLoaded([&] {
            return Loader::complete && Manager::use && parts.mainScreen->ActiveSelf();
        })) << "the game never reached the main screen:\n"
            << Log();
        // A fresh profile's first START opens the reward calendar over the main screen; these
        // tests are about the other screens, so it is closed at once.
        if (Daily::use && Daily::use->Shown()) Daily::use->Exit();
    }
    std::string Log() const {
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        return all;
    }
    void Frames(int count) { game.Frames(count); }
    // Frames until `done` holds (checked before each frame); false after `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit) { return game.RunUntil(done, limit); }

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
    void Tap(const eng::Button& button) { game.Tap(button); }
    GameplayMenu& Hud() const { return *parts.flow.gameplayMenu; }
    // The win screen once its opening is over (its buttons take taps only then; a first win of
    // a location's first level shows the boss teaser before), left by QUIT.
    void QuitWin() {
        ASSERT_TRUE(RunUntil([&] { return parts.win->Shown() && !parts.win->Opening(); }, 60 * 8))
            << "no win screen";
        Tap(*parts.win->buttons[2]);
    }
    // The lose screen left by GIVE UP.
    void GiveUp() {
        ASSERT_TRUE(parts.lose->Shown()) << "no lose screen";
        Tap(*parts.lose->giveUp);
    }
    eng::Vec2 ScreenOf(eng::Vec2 world) const { return render->mainCamera->WorldToScreen(world); }
    // What a player does: touch the overlay, then press, move a little and lift to launch.
    void Launch() {
        Platform* platform = Platform::use;
        ASSERT_TRUE(platform->touchpad->Showing());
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
    }
    // The ball on the paddle is launched the way a finger does it, then dropped into the kill zone.
    void LaunchAndDrop() {
        ASSERT_NO_FATAL_FAILURE(Launch());
        for (Ball* b : BallManager::use->balls) {
            if (!b->obj->ActiveSelf() || b->Dead) continue;
            b->parent->SetPosition(
                {manager->killzone->GetTransform().Position().x, Manager::screenRamka[0].y + 0.2f});
            b->body->SetVelocity({0, -GameParam::speed});
        }
    }

    HeadlessGame game{{.assetsDir = TESSARON_ASSETS_DIR}};
    // The harness's pieces under the names the tests use.
    std::unique_ptr<eng::Storage>& storage = game.storage;
    std::unique_ptr<eng::Preferences>& prefs = game.prefs;
    eng::TestServices& test = game.test;
    eng::Event<bool>& applicationPause = game.applicationPause;
    std::unique_ptr<eng::Scene>& scene = game.scene;
    eng::Input*& input = game.input;
    eng::RenderSystem*& render = game.render;
    GameSceneParts& parts = game.parts;
    Manager* manager = nullptr;
    std::vector<std::string>& lines = captured.lines;
    std::vector<std::string>& errors = captured.errors;
};
