// playshots: builds the real scene headless on level 1 of location 1 and saves two pictures:
//   OUTDIR/ball_on_paddle.png    a ball waiting on the paddle, aimed off a side wall
//   OUTDIR/balls_in_flight.png   several balls in flight, in their modes, with trails and sparks
//   OUTDIR/laser_firing.png      the paddle's laser burning into the board
//   OUTDIR/guns_volley.png       the twin guns up, a volley on its way
//   OUTDIR/boost_faq.png         the boost menu's explanation panel, on its first opening
//   OUTDIR/boost_menu.png        the boost menu over the level, both shields raised
//   OUTDIR/rockets.png           boss rockets and plasma shots homing in on the shielded paddle
//   OUTDIR/turret_firing.png     level 31 of location 4: two gun turrets, a bullet on its way
//   OUTDIR/bonuses_falling.png   the same level with falling bonuses of many kinds
//   OUTDIR/swarm_diving.png      level 1 of location 4: swarm blocks looping out and diving
//   OUTDIR/boss08_swarm.png      the eighth boss letting its swarm out of its glowing bay, the
//                                chevrons of its deck belt scrolled along
//
//   tessaron-playshots OUTDIR [--assets DIR]

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/boss/SwarmBlock.h"
#include "game/boss/SwarmManager.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Bonus.h"
#include "game/play/BonusComp.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/play/BoostFAQ.h"
#include "game/play/Defence.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/PowerField.h"
#include "game/play/ProjectilePool.h"
#include "game/play/Rocket.h"
#include "game/play/RocketFlight.h"
#include "game/play/TurelBullet.h"
#include "game/scene/GameScene.h"
#include "game/scene/WeaponsScene.h"
#include "tests/support/HeadlessGame.h"

namespace {

// Past the title straight into packaged level `loc`-`lvl`, drawn, with `seed`; false without a display.
bool StartLevel(HeadlessGame& game, int loc, int lvl, unsigned seed) {
    if (!game.display) return false;
    game.test.gameServices->initialized = true;
    game.choices.tapStart = true;
    game.choices.levelLoc = loc;
    game.choices.levelLvl = lvl;
    game.Build(seed, true);
    return true;
}

int Run(const std::string& out, const std::string& assetsDir) {
    std::filesystem::create_directories(out);
    HeadlessGame game({.assetsDir = assetsDir, .dataDir = out + "/data"});
    if (!StartLevel(game, 1, 1, 3)) return 1;
    eng::Scene& scene = *game.scene;
    eng::Input& input = *game.input;
    eng::RenderSystem& render = *game.render;
    if (render.Atlas().Count() == 0) return 1;
    if (!game.RunUntilLoaded([] { return Manager::use && Manager::BlockCounter > 0; })) {
        std::fprintf(stderr, "playshots: the level did not load\n");
        return 1;
    }
    // The countdown runs; the paddle is free once it is over.
    Manager& manager = *Manager::use;
    if (!game.RunUntil([&] { return manager.startTimer && !manager.startTimer->obj->ActiveSelf(); }, 600)) {
        std::fprintf(stderr, "playshots: the countdown did not end\n");
        return 1;
    }

    // A ball waits on the paddle behind the touch overlay; a tap on the overlay frees the
    // paddle, then the finger holds it right of centre, so the aim slants into the right wall
    // and bounces back.
    Platform& platform = *Platform::use;
    eng::Camera& camera = *render.mainCamera;
    const float y = platform.parent->Position().y;
    input.FingerDown(0, camera.WorldToScreen({0, y}));
    game.Frames(2);
    input.FingerUp(0, camera.WorldToScreen({0, y}));
    game.Frames(2);
    input.FingerDown(0, camera.WorldToScreen({2.8f, y}));
    game.Frames(20);
    bool ok = game.Screenshot(out + "/ball_on_paddle.png");

    // Launch, then the balls multiply: one goes on fire, one freezes.
    input.FingerUp(0, camera.WorldToScreen({2.8f, y}));
    game.Frames(50);
    BallManager& balls = *BallManager::use;
    balls.Multi(2);
    int k = 0;
    for (Ball* b : balls.balls) {
        if (!b->obj->ActiveSelf()) continue;
        if (k == 1) b->SetFire(true);
        if (k == 2) b->SetIce(true);
        ++k;
    }
    game.Frames(40);
    balls.Multi(1);
    input.FingerDown(0, camera.WorldToScreen({-0.5f, y}));
    game.Frames(36);
    ok = game.Screenshot(out + "/balls_in_flight.png") && ok;

    // The laser: a second of growth, then the beam burns into the block above the paddle.
    platform.laser->Active(5);
    game.Frames(100);
    ok = game.Screenshot(out + "/laser_firing.png") && ok;
    platform.laser->Clear();

    // The guns rise and the first volleys go up.
    platform.GunSet();
    game.RunUntil([&] { return platform.gunBullet.ActiveCount() >= 4; }, 200);
    game.Frames(4);
    ok = game.Screenshot(out + "/guns_volley.png") && ok;

    // The boost menu as a lifted finger opens it: its explanation panel first; then both
    // shields are bought from it (their countdowns show under the HUD) and it opens again.
    input.FingerUp(0, camera.WorldToScreen({-0.5f, y}));
    game.Frames(1);
    Boost::use->Open();
    game.Frames(20);
    ok = game.Screenshot(out + "/boost_faq.png") && ok;
    if (Boost::use->fAQ) Boost::use->fAQ->Exit();
    for (BoostType type : {BoostType::PlayerShild, BoostType::BallShild}) {
        Boost::use->Open();
        game.Frames(2);
        if (BoostComp* button = Boost::use->Find(type)) button->button->Click();
        game.Frames(30);
    }
    game.Frames(60);
    Boost::use->Open();
    game.Frames(20);
    ok = game.Screenshot(out + "/boost_menu.png") && ok;

    // Rockets and plasma shots as a boss fight launches them, flying at the paddle's shield.
    Boost::use->ClearResume();
    manager.defence->Active(1);
    RocketFlight flight;
    const RocketTemplates templates =
        WeaponsScene::BuildRockets(scene, manager, &flight, &render, game.assets.get());
    ProjectilePool<Rocket> rockets;
    rockets.original = templates.rocket;
    ProjectilePool<Rocket> plasmas;
    plasmas.original = templates.plasma;
    eng::Transform& launch = scene.CreateObject("Launch").GetTransform();
    const struct {
        eng::Vec2 at;
        float degrees;
        bool plasma;
    } shots[] = {
        {{-3.5f, 3}, -60, false}, {{3.5f, 3.5f}, -120, false}, {{0, 5}, -90, true}, {{-1.5f, 4}, -80, true}};
    for (const auto& s : shots) {
        Rocket* r = s.plasma ? plasmas.Get() : rockets.Get();
        launch.SetPosition(s.at);
        launch.SetRotation(s.degrees);
        r->sPos = &launch;
        r->Init(0.03f);
    }
    for (int i = 0; i < 40; ++i) {
        for (Rocket* r : rockets.items) r->MyUpdate();
        for (Rocket* r : plasmas.items) r->MyUpdate();
        game.Frames(1);
    }
    ok = game.Screenshot(out + "/rockets.png") && ok;
    std::printf(
        "playshots: ball_on_paddle, balls_in_flight, laser_firing, guns_volley, boost_faq, boost_menu and "
        "rockets in %s\n",
        out.c_str());
    return ok ? 0 : 1;
}

// The turrets of a packaged level awake and firing, then bonuses of many kinds in the air.
int RunHazards(const std::string& out, const std::string& assetsDir) {
    HeadlessGame game({.assetsDir = assetsDir, .dataDir = out + "/data-hazards"});
    if (!StartLevel(game, 4, 31, 5)) return 1;
    if (!game.RunUntilLoaded([] { return Manager::use && Manager::ItemCounter > 0; })) {
        std::fprintf(stderr, "playshots: the turret level did not load\n");
        return 1;
    }
    Manager& manager = *Manager::use;
    if (!game.RunUntil([&] { return manager.startTimer && !manager.startTimer->obj->ActiveSelf(); }, 600))
        return 1;
    manager.GetStarted();
    Platform::use->lockControls = false;
    auto flying = [&] {
        for (const TurelBullet* b : manager.turelBullets)
            if (b->Flying() && b->parent->Position().y < 2) return true;
        return false;
    };
    if (!game.RunUntil(flying, 1200)) std::fprintf(stderr, "playshots: no turret fired\n");
    bool ok = game.Screenshot(out + "/turret_firing.png");

    Bonus& bonus = *Bonus::use;
    const BonusMode modes[] = {BonusMode::Fire,       BonusMode::Ice,    BonusMode::Add3Ball,
                               BonusMode::MedKit,     BonusMode::Dead,   BonusMode::Reverse,
                               BonusMode::Sticky,     BonusMode::Tennis, BonusMode::Shooter,
                               BonusMode::MinPlatform};
    int i = 0;
    for (BonusMode m : modes) {
        const BonusComp* t = bonus.GetBonusInst(m);
        if (!t) continue;
        BonusComp* b = BonusComp::Instantiate(*t);
        bonus.last.push_back(b);
        b->Setup({-3.6f + 0.8f * static_cast<float>(i), 1.5f - 0.5f * static_cast<float>(i % 3)});
        ++i;
    }
    game.Frames(20);
    ok = game.Screenshot(out + "/bonuses_falling.png") && ok;
    std::printf("playshots: turret_firing and bonuses_falling in %s\n", out.c_str());
    return ok ? 0 : 1;
}

// Swarm blocks over a packaged board, some still looping out, some diving at the paddle; then the
// eighth boss's swarm phase.
int RunSwarm(const std::string& out, const std::string& assetsDir) {
    HeadlessGame game({.assetsDir = assetsDir, .dataDir = out + "/data-swarm"});
    if (!StartLevel(game, 4, 1, 9)) return 1;
    if (!game.RunUntilLoaded([] { return Manager::use && Manager::BlockCounter > 0; })) return 1;
    Manager& manager = *Manager::use;
    if (!game.RunUntil([&] { return manager.startTimer && !manager.startTimer->obj->ActiveSelf(); }, 600))
        return 1;
    manager.GetStarted();
    SwarmManager& swarm = *SwarmManager::use;
    const struct {
        eng::Vec2 at;
        int inver;
        int lead;  // frames it flies before the picture
    } ships[] = {
        {{-3, 4}, 1, 150}, {{3, 4.5f}, -1, 130}, {{-1, 3}, 1, 70}, {{2, 2.5f}, -1, 40}, {{0, 5}, 1, 15}};
    int flown = 0;
    for (const auto& s : ships) {
        game.Frames(ships[0].lead - s.lead - flown);
        flown = ships[0].lead - s.lead;
        swarm.Add(s.at, Platform::use->parent, SwarmType::random, s.inver);
    }
    game.Frames(ships[0].lead - flown);
    bool ok = game.Screenshot(out + "/swarm_diving.png");

    if (!manager.Load(100, 8)) return 1;
    BossManager& bosses = *BossManager::use;
    if (!game.RunUntil([&] { return bosses.inStart; }, 60 * 8)) return 1;
    manager.GetStarted();
    Boss& boss = *bosses.boss;
    for (size_t i = 0; i < boss.scenarios.size(); ++i)
        if (boss.scenarios[i].name == "boss_08_Swarm") {
            boss.index = static_cast<int>(i);
            boss.scenarios[i].timer = 0;
        }
    game.RunUntil([&] { return swarm.InFlight() > 0; }, 120);
    game.Frames(25);
    ok = game.Screenshot(out + "/boss08_swarm.png") && ok;
    std::printf("playshots: swarm_diving and boss08_swarm in %s\n", out.c_str());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessaron-playshots OUTDIR [--assets DIR]\n");
        return 2;
    }
    std::string assetsDir = TESSARON_ASSETS_DIR;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--assets") assetsDir = argv[i + 1];
    eng::Log::SetQuiet(true);
    int code = Run(argv[1], assetsDir);
    if (RunHazards(argv[1], assetsDir) != 0) code = 1;
    if (RunSwarm(argv[1], assetsDir) != 0) code = 1;
    return code;
}
