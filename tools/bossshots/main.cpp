// bossshots: builds the real scene headless and saves pictures of the bosses:
//   OUTDIR/bosses.png          the eleven bosses side by side, as the templates assemble them
//   OUTDIR/boss_fight.png      a fight in progress: a ball on its way, a part breaking off
//   OUTDIR/boss_dying.png      the dying boss whitening and shaking under its explosions
//   OUTDIR/boss_whiteout.png   the victory white-out with the big explosion
//   OUTDIR/boss_debris.png     the debris thrown apart
//   OUTDIR/attack_NN.png       boss NN in the middle of its attack (its warning or its shot)
//   OUTDIR/attacks.png         the eleven of them on one sheet
//
//   tessaron-bossshots OUTDIR [--assets DIR]
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnim.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossPart.h"
#include "game/core/GameParam.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Platform.h"
#include "game/scene/GameScene.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/WinMenu.h"
#include "tests/support/HeadlessGame.h"

namespace {

constexpr float Step = 1.0f / 60.0f;

bool RunUntil(eng::Scene& scene, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        scene.RunFrame(Step);
    }
    return done();
}

void Frames(eng::Scene& scene, int n) {
    for (int i = 0; i < n; ++i) scene.RunFrame(Step);
}

bool Shot(eng::Scene& scene, eng::RenderSystem& render, const std::string& path) {
    render.RequestScreenshot(path);
    scene.RunFrame(Step);
    if (!render.LastScreenshotOk()) std::fprintf(stderr, "bossshots: %s was not written\n", path.c_str());
    return render.LastScreenshotOk();
}

// The waiting ball launched as a player does it: a touch and a lift free the paddle from the
// overlay, then a press right of centre aims and its lift lets the ball go.
void LaunchBall(eng::Scene& scene, eng::RenderSystem& render, eng::Input& input) {
    const eng::Camera& camera = *render.mainCamera;
    const float y = Platform::use->parent->Position().y;
    input.FingerDown(0, camera.WorldToScreen({0, y}));
    Frames(scene, 2);
    input.FingerUp(0, camera.WorldToScreen({0, y}));
    Frames(scene, 2);
    input.FingerDown(0, camera.WorldToScreen({0.6f, y}));
    Frames(scene, 20);
    input.FingerUp(0, camera.WorldToScreen({0.6f, y}));
}

// Three columns, four rows: every boss at a size that fits its cell.
bool Sheet(eng::Scene& scene, eng::RenderSystem& render, BossManager& bosses, const std::string& path) {
    const eng::Bounds view = render.mainCamera->ViewBounds();
    const float cellW = view.Size().x / 3, cellH = view.Size().y / 4;
    std::vector<Boss*> made;
    for (size_t i = 0; i < bosses.bosses.size(); ++i) {
        Boss* b = bosses.Make(bosses.bosses[i]);
        const int col = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
        b->parent->localPosition = {view.Min().x + cellW * (col + 0.5f),
                                    view.Max().y - cellH * (row + 0.55f)};
        b->parent->localScale = {0.5f, 0.5f};
        if (b->parts) b->parts->SetActive(false);
        for (BossAnim* a : b->anims) a->Launch(true);
        made.push_back(b);
    }
    for (int f = 0; f < 10; ++f) {
        for (Boss* b : made) b->ToBlink();
        scene.RunFrame(Step);
    }
    const bool ok = Shot(scene, render, path);
    for (Boss* b : made) b->DestroyBoss();
    Frames(scene, 1);
    return ok;
}

// One moment of each boss's attack: which phase to jump to (or none: its regular fire) and how
// long after the jump the picture is taken.
struct AttackMoment {
    int type;
    int phase;      // index into its scenarios, or -1
    float seconds;  // of play after the phase starts (or after the fight starts)
    const char* what;
    bool fireNow = false;  // its fire clock runs out at once
};
const AttackMoment Moments[] = {
    {0, -1, 3.1f, "bullets from its arms in turn"},
    {1, -1, 0.75f, "a fighter from every firing point, looping out", true},
    {2, -1, 5.6f, "rockets homing in"},
    {3, -1, 10.6f, "stones grown at its spawn points"},
    {4, -1, 5.2f, "a seed on its way to row 16, radioactive rain"},
    {5, 0, 1.7f, "the jaw open, the charge swelling"},
    {6, 1, 2.2f, "the laser"},
    {7, 0, 6.3f, "the rocket phase"},
    {8, 0, 2.4f, "the clones"},
    {9, 0, 2.3f, "the rocket salvo"},
    {10, 0, 2.2f, "the laser"},
};

// The fight of boss `type` with play running and the paddle out of danger's reach of dying.
bool StartFight(eng::Scene& scene, eng::RenderSystem& render, eng::Input& input, Manager& manager,
                BossManager& bosses, int type) {
    static const int health = GameParam::health_player;
    GameParam::health_player = GameParam::HP = health;  // the HUD's health bar has its size
    const int loc = type == 10 ? 10 : type + 1;
    if (!manager.Load(100, loc) || !RunUntil(
                                       scene, [&] { return bosses.inStart; }, 600))
        return false;
    if (type == 10) {
        // The eleventh comes when the tenth dies.
        bosses.boss->Hit(static_cast<int>(GameplayMenu::use->BossBarValue()));
        if (!RunUntil(
                scene, [&] { return bosses.boss && bosses.boss->type == 10 && Manager::InGame; }, 60 * 20))
            return false;
        Frames(scene, 30);
    }
    LaunchBall(scene, render, input);
    Frames(scene, 2);
    manager.GetStarted();
    GameParam::HP = 1000;
    Platform::use->lockControls = true;
    return true;
}

bool Attacks(eng::Scene& scene, eng::RenderSystem& render, eng::Input& input, Manager& manager,
             BossManager& bosses, const std::string& out) {
    std::vector<std::string> shots;
    for (const AttackMoment& m : Moments) {
        if (!StartFight(scene, render, input, manager, bosses, m.type)) {
            std::fprintf(stderr, "bossshots: the fight of boss %d did not start\n", m.type + 1);
            return false;
        }
        Boss& boss = *bosses.boss;
        if (m.phase >= 0 && static_cast<size_t>(m.phase) < boss.scenarios.size()) {
            for (int i = 0; i < m.phase; ++i) boss.scenarios[static_cast<size_t>(i)].complete = true;
            boss.index = m.phase;
            boss.scenariosTimer = boss.scenarios[static_cast<size_t>(m.phase)].timer;
        } else {
            boss.scenarios.clear();
        }
        if (m.fireNow) boss.rateTimeout = boss.rateOfFire;
        Frames(scene, static_cast<int>(m.seconds / Step));
        char name[32];
        std::snprintf(name, sizeof name, "/attack_%02d.png", m.type + 1);
        if (!Shot(scene, render, out + name)) return false;
        std::printf("bossshots: attack_%02d.png: %s\n", m.type + 1, m.what);
        shots.push_back(out + name);
    }
    // The sheet: four columns, three rows, each frame at a third of its size.
    SDL_Surface* first = IMG_Load(shots.front().c_str());
    if (!first) return false;
    const int w = first->w / 3, h = first->h / 3;
    SDL_FreeSurface(first);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w * 4, h * 3, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 16, 16, 24, 255));
    for (size_t i = 0; i < shots.size(); ++i) {
        SDL_Surface* frame = IMG_Load(shots[i].c_str());
        if (!frame) continue;
        SDL_Rect to{static_cast<int>(i % 4) * w, static_cast<int>(i / 4) * h, w, h};
        SDL_BlitScaled(frame, nullptr, sheet, &to);
        SDL_FreeSurface(frame);
    }
    const bool ok = IMG_SavePNG(sheet, (out + "/attacks.png").c_str()) == 0;
    SDL_FreeSurface(sheet);
    return ok;
}

int Run(const std::string& out, const std::string& assetsDir) {
    std::filesystem::create_directories(out);
    HeadlessGame game({.assetsDir = assetsDir, .dataDir = out + "/data"});
    if (!game.display) return 1;
    game.test.gameServices->initialized = true;
    game.choices.tapStart = true;
    GameSceneParts& parts = game.Build(11, true);
    eng::Scene& scene = *game.scene;
    eng::Input& input = *game.input;
    eng::RenderSystem& render = *game.render;
    if (render.Atlas().Count() == 0) return 1;
    if (!game.RunUntilLoaded(
            [&] { return Loader::complete && Manager::use && parts.mainScreen->ActiveSelf(); })) {
        std::fprintf(stderr, "bossshots: the game did not start\n");
        return 1;
    }
    parts.mainScreen->SetActive(false);
    BossManager& bosses = *parts.bossManager;
    eng::Object& paddle = Platform::use->parent->GetObject();
    paddle.SetActive(false);
    bool ok = Sheet(scene, render, bosses, out + "/bosses.png");
    paddle.SetActive(true);

    // A fight with the third boss: the fly-in, a ball launched, the left arm shot to pieces.
    Manager& manager = *Manager::use;
    if (!manager.Load(100, 3) || !RunUntil(
                                     scene, [&] { return bosses.inStart; }, 600)) {
        std::fprintf(stderr, "bossshots: the fight did not start\n");
        return 1;
    }
    LaunchBall(scene, render, input);
    Frames(scene, 40);
    Boss& boss = *bosses.boss;
    for (BossPart* p : boss.bossParts)
        if (p->GetObject().name == "armL") p->Hit(p->value);
    Frames(scene, 50);
    if (Ball* fire = BallManager::use->GetBall(boss.center->Position() - eng::Vec2{1.2f, 2.4f})) {
        fire->SetFire(true);
        fire->body->SetVelocity(eng::Vec2{0.25f, 1}.Normalized() * GameParam::speed);
    }
    Frames(scene, 14);
    ok = Shot(scene, render, out + "/boss_fight.png") && ok;

    // The last hit, the white-out and the debris.
    boss.Hit(static_cast<int>(GameplayMenu::use->BossBarValue()));
    Frames(scene, 55);
    ok = Shot(scene, render, out + "/boss_dying.png") && ok;
    RunUntil(
        scene, [&] { return bosses.inDie; }, 120);
    Frames(scene, 8);
    ok = Shot(scene, render, out + "/boss_whiteout.png") && ok;
    Frames(scene, 50);
    ok = Shot(scene, render, out + "/boss_debris.png") && ok;
    RunUntil(
        scene, [&] { return parts.win && parts.win->Shown(); }, 60 * 5);
    ok = Attacks(scene, render, input, manager, bosses, out) && ok;
    std::printf(
        "bossshots: bosses.png, boss_fight.png, boss_dying.png, boss_whiteout.png, boss_debris.png, "
        "attack_NN.png, attacks.png in %s\n",
        out.c_str());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessaron-bossshots OUTDIR [--assets DIR]\n");
        return 2;
    }
    std::string assetsDir = TESSARON_ASSETS_DIR;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--assets") assetsDir = argv[i + 1];
    eng::Log::SetQuiet(true);
    return Run(argv[1], assetsDir);
}
