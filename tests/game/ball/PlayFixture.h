#pragma once
// The real scene, headless with a display of its own, the packaged art and data, the game
// manager initialised and the board measured: a level ready to play with no blocks on it.
// Tests place blocks, hand out balls, move fingers and step frames at 60 per second.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/ServiceFactory.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/GameParam.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Platform.h"
#include "game/play/TouchpadUI.h"
#include "game/progress/GameGPSLoader.h"
#include "game/scene/GameScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

class PlayFixture : public ::testing::Test {
protected:
    LogCapture captured;  // every log line of the run, kept off stderr
    static constexpr float Step = 1.0f / 60.0f;

    void SetUp() override {
        storage = std::make_unique<eng::Storage>(data.Path());
        prefs = std::make_unique<eng::Preferences>(storage->PreferencesFile());
        assets = std::make_unique<eng::Assets>(TESSARON_ASSETS_DIR);
        resources = std::make_unique<eng::Resources>(*assets);
        services = eng::ServiceFactory::MakeTest();
        services.gameServices->initialized = true;  // the start goes on at once
        display = eng::Display::OpenHeadless(720, 1280);
        ASSERT_TRUE(display);

        scene = std::make_unique<eng::Scene>();
        scene->random.Seed(11);
        input = &scene->AddSystem<eng::Input>();
        render = &scene->AddSystem<eng::RenderSystem>(display.get());
        ASSERT_TRUE(render->Atlas().Load(display->Renderer(), TESSARON_ASSETS_DIR));
        GameEnvironment env;
        env.storage = storage.get();
        env.preferences = prefs.get();
        env.assets = assets.get();
        env.resources = resources.get();
        env.services = &services.services;
        env.screenHeight = 1280;
        parts = GameScene::Build(*scene, env);
        // No cloud copy to wait for: the paddle tests count on the start's frames as they are.
        parts.gameGPSLoader->googleSavedGames = false;
        manager = parts.manager;
        // The start chain of the real scene initialises the manager.
        int frames = 0;
        while (Manager::use != manager && frames < 1200) {
            scene->RunFrame(Step);
            ++frames;
        }
        ASSERT_EQ(Manager::use, manager) << "the manager was not initialised in " << frames << " frames";
        platform = manager->platform;
        balls = manager->ballManager;
        camera = render->mainCamera;
        ASSERT_TRUE(platform && balls && camera);
        Loader::complete = true;
        Frames(1);  // the board measures the play frame at the end of the first frame
        ASSERT_GT(Manager::Diagonal, 0);
        // A new level with an empty board: full health, the default speed, the kill zone under
        // the paddle, and the paddle free to steer.
        manager->NewGame();
        platform->lockControls = false;
        Manager::Pause = false;
    }
    void TearDown() override {
        scene.reset();
        GameScene::ResetClassState();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->RunFrame(Step);
    }
    // Steps until `done` holds or `limit` frames have run; true when it held.
    template <class F>
    bool FramesUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            scene->RunFrame(Step);
        }
        return done();
    }

    eng::Vec2 Screen(eng::Vec2 world) const { return camera->WorldToScreen(world); }
    void FingerDown(eng::Vec2 world, int finger = 0) { input->FingerDown(finger, Screen(world)); }
    void FingerMove(eng::Vec2 world, int finger = 0) { input->FingerMove(finger, Screen(world)); }
    void FingerUp(eng::Vec2 world, int finger = 0) { input->FingerUp(finger, Screen(world)); }

    eng::Vec2 PaddlePos() const { return platform->parent->Position(); }
    float PaddleWidth() const { return platform->box->GetBounds().Size().x; }

    // A ball in flight at `pos` with velocity `v` (set directly, as after a launch).
    Ball* FlyingBall(eng::Vec2 pos, eng::Vec2 v) {
        Ball* ball = balls->GetBall(pos);
        EXPECT_NE(ball, nullptr);
        ball->fly = true;
        ball->body->SetVelocity(v);
        return ball;
    }
    // A live block of the named template in cell (x, y).
    BlockComp* PlaceBlock(int x, int y, const std::string& name = "block_red") {
        BlockComp* t = manager->GetComp(name);
        EXPECT_NE(t, nullptr) << name;
        if (!t) return nullptr;
        manager->Cell(x, y)->Setup(*t);
        return manager->Cell(x, y)->comp;
    }
    int InUse() const {
        int n = 0;
        for (const Ball* b : balls->balls) n += b->obj->ActiveSelf() ? 1 : 0;
        return n;
    }
    bool Logged(std::string_view line) const {
        for (const std::string& l : lines)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    TempFolder data;
    std::unique_ptr<eng::Storage> storage;
    std::unique_ptr<eng::Preferences> prefs;
    std::unique_ptr<eng::Assets> assets;
    std::unique_ptr<eng::Resources> resources;
    eng::TestServices services;
    std::unique_ptr<eng::Display> display;
    std::unique_ptr<eng::Scene> scene;
    eng::Input* input = nullptr;
    eng::RenderSystem* render = nullptr;
    GameSceneParts parts;
    Manager* manager = nullptr;
    Platform* platform = nullptr;
    BallManager* balls = nullptr;
    eng::Camera* camera = nullptr;
    std::vector<std::string>& lines = captured.lines;
    std::vector<std::string>& errors = captured.errors;
};
