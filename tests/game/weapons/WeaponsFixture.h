#pragma once
// The real scene with an empty board (EmptyBoardFixture), plus what the weapon scenarios share:
// blocks with many hit points, a rocket flown by a test's own flight curves, and bullets
// counted as they leave the guns.
#include <set>

#include "../ball/EmptyBoardFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/play/GunBullet.h"
#include "game/play/Laser.h"
#include "game/play/ProjectilePool.h"
#include "game/play/Rocket.h"
#include "game/play/RocketFlight.h"
#include "game/progress/LocationManager.h"
#include "game/scene/WeaponsScene.h"

class WeaponsFixture : public EmptyBoardFixture {
protected:
    void SetUp() override {
        EmptyBoardFixture::SetUp();
        if (HasFatalFailure()) return;
        GameParam::HP = GameParam::MaxHP();
        Manager::GameStarted = true;
        LocationManager::Score = 0;
    }

    // A block in (x, y) that takes `hp` hits before it breaks.
    BlockComp* ToughBlock(int x, int y, int hp, const std::string& name = "block_red") {
        BlockComp* b = PlaceBlock(x, y, name);
        if (b) b->hp = hp;
        return b;
    }
    // The column of cells straight above the paddle's middle.
    int PaddleColumn() const {
        int best = 0;
        float bestDx = 1e9f;
        for (int x = 0; x < manager->gridWidth; ++x) {
            const float dx = std::abs(manager->Cell(x, 0)->GetTransform().Position().x - PaddlePos().x);
            if (dx < bestDx) {
                bestDx = dx;
                best = x;
            }
        }
        return best;
    }
    // The rocket template's pool, its rockets flown by `flight`.
    void MakeRockets() {
        templates = WeaponsScene::BuildRockets(*scene, *manager, &flight, render, game.assets.get());
        rockets.original = templates.rocket;
        plasmas.original = templates.plasma;
        launch = &scene->CreateObject("Launch").GetTransform();
    }
    // A rocket launched from `at` along `degrees`, stepped by the test each frame.
    Rocket* Launch(eng::Vec2 at, float degrees, float speed = 0.05f, bool plasma = false) {
        Rocket* r = plasma ? plasmas.Get() : rockets.Get();
        launch->SetPosition(at);
        launch->SetRotation(degrees);
        r->sPos = launch;
        r->damage = 2;
        r->Init(speed);
        return r;
    }
    // Frames with the launched rockets stepped as the boss fight would step them.
    void FlyFrames(int count) {
        for (int i = 0; i < count; ++i) {
            for (Rocket* r : rockets.items) r->MyUpdate();
            for (Rocket* r : plasmas.items) r->MyUpdate();
            Frames(1);
        }
    }
    // Bullets that have left the guns since the last call, and the frame each volley left at.
    int NewBullets() {
        int n = 0;
        for (GunBullet* b : platform->gunBullet.items) {
            const bool active = b->GetObject().ActiveSelf();
            if (active && !flying.count(b)) ++n;
            if (active)
                flying.insert(b);
            else
                flying.erase(b);
        }
        return n;
    }

    RocketFlight flight;
    RocketTemplates templates;
    ProjectilePool<Rocket> rockets, plasmas;
    eng::Transform* launch = nullptr;
    std::set<GunBullet*> flying;
};
