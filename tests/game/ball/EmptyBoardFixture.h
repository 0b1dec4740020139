#pragma once
// The real scene through the headless harness, with a display of its own (frames are drawn),
// the packaged art and data, the game manager initialised and the board measured: a level ready to play with
// no blocks on it. Tests place blocks, hand out balls, move fingers and step frames at 60 per second.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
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
#include "game/ui/MenuManager.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LogCapture.h"

class EmptyBoardFixture : public ::testing::Test {
protected:
    LogCapture captured;  // every log line of the run, kept off stderr
    static constexpr float Step = HeadlessGame::Step;

    void SetUp() override {
        ASSERT_TRUE(game.display);
        services.gameServices->initialized = true;  // the start goes on at once
        game.Build(11, true);
        ASSERT_GT(render->Atlas().Count(), 0);
        // No cloud copy to wait for: the paddle tests count on the start's frames as they are.
        game.parts.gameGPSLoader->googleSavedGames = false;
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
        // The field on the screen, as a level shows it (the paddle takes no finger under the map).
        MenuManager::ActiveMenu("Gameplay");
        platform->lockControls = false;
        Manager::Pause = false;
    }
    void TearDown() override { game.Drop(); }

    void Frames(int count) { game.Frames(count); }
    // Steps until `done` holds or `limit` frames have run; true when it held.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        return game.RunUntil(done, limit);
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

    HeadlessGame game{{.assetsDir = TESSARON_ASSETS_DIR}};
    // The harness's pieces under the names the tests use.
    eng::TestServices& services = game.test;
    std::unique_ptr<eng::Scene>& scene = game.scene;
    eng::Input*& input = game.input;
    eng::RenderSystem*& render = game.render;
    GameSceneParts& parts = game.parts;
    Manager* manager = nullptr;
    Platform* platform = nullptr;
    BallManager* balls = nullptr;
    eng::Camera* camera = nullptr;
    std::vector<std::string>& lines = captured.lines;
    std::vector<std::string>& errors = captured.errors;
};
