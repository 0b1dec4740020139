#include "game/scene/GameScene.h"

#include <vector>

#include "BuildSettings.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/Storage.h"
#include "engine/net/Reachability.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/boss/BossManager.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/levelpack/LevelPackLoader.h"
#include "game/play/BallManager.h"
#include "game/play/EffectPool.h"
#include "game/play/Platform.h"
#include "game/progress/GameGPS.h"
#include "game/progress/GameGPSLoader.h"
#include "game/progress/LocationManager.h"
#include "game/scene/BackdropScene.h"
#include "game/scene/BallScene.h"
#include "game/scene/CrystalScene.h"
#include "game/scene/BoardScene.h"
#include "game/scene/BossScene.h"
#include "game/scene/CommandLineLevel.h"
#include "game/scene/FlowScene.h"
#include "game/scene/HeadlessStartTap.h"
#include "game/scene/LoadingScreenScene.h"
#include "game/scene/MainScreenScene.h"
#include "game/scene/MusicScene.h"
#include "game/scene/PaddleScene.h"
#include "game/scene/ServiceTicker.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/MainScreen.h"

namespace {

// A plain white sprite the screens tint, made in code so they draw without any art.
const eng::Sprite* WhiteSprite(eng::RenderSystem* render) {
    if (!render || !render->GetDisplay()) return nullptr;
    if (const eng::Sprite* found = render->Atlas().Find("ui/white")) return found;
    const std::vector<std::uint32_t> pixels(16, 0xFFFFFFFFu);
    auto texture = eng::Texture::FromPixels(render->GetDisplay()->Renderer(), 4, 4, pixels.data());
    return texture ? render->Atlas().Add("ui/white", std::move(texture), {0.5f, 0.5f}, 4) : nullptr;
}

void BuildCamera(eng::Scene& scene, eng::RenderSystem* render) {
    if (!render) return;
    eng::Object& o = scene.CreateObject("Main Camera");
    render->mainCamera = o.AddComponent<eng::Camera>();
    render->mainCamera->backgroundColor = eng::Color::Hex(0x0b0f1e);
}

Manager* BuildManager(eng::Scene& scene, const GameEnvironment& env, EffectPool* effectPool,
                      const eng::Sprite* white) {
    eng::Object& o = scene.CreateObject("Manager");
    auto* manager = o.AddComponent<Manager>();
    manager->effectPool = effectPool;
    manager->preferences = env.preferences;
    manager->assets = env.assets;
    manager->resources = env.resources;
    manager->privateFolder = env.storage ? env.storage->PrivateFolder() : std::string(".");
    // The lose flash covers the whole screen above the playfield.
    eng::Object& dead = scene.CreateObject("Dead", &o.GetTransform());
    manager->dead = dead.AddComponent<eng::SpriteRenderer>();
    manager->dead->sprite = white;
    manager->dead->color = eng::Color(0.85f, 0.1f, 0.1f, 1);
    manager->dead->sortingOrder = 90;
    if (white) dead.GetTransform().localScale = {6 / white->WorldSize().x, 10.5f / white->WorldSize().y};
    Manager::ScreenHeight = static_cast<float>(env.screenHeight);
    return manager;
}

}  // namespace

void GameScene::ResetClassState() {
    Manager::ResetClassState();
    Loader::ResetClassState();
    GameGPS::Reset();
    EffectPool::use = nullptr;
    EffectPool::alpha = 1;
    FlowScene::ResetClassState();
    LocationManager::ResetClassState();
    Platform::use = nullptr;
    BallManager::use = nullptr;
    BallManager::ballCount = 0;
    BossManager::ResetClassState();
}

GameSceneParts GameScene::Build(eng::Scene& scene, const GameEnvironment& env) {
    ResetClassState();
    GameGPS::Attach(env.preferences, &scene.time);
    if (env.services) scene.AddSystem<ServiceTicker>(*env.services, scene.time);
    eng::GameServices* gameServices = env.services ? env.services->gameServices.get() : nullptr;

    FlowScene::AddSystems(scene);
    auto* render = scene.GetSystem<eng::RenderSystem>();
    BuildCamera(scene, render);
    const eng::Sprite* white = WhiteSprite(render);

    GameSceneParts parts;
    parts.effectPool = scene.CreateObject("EffectPool").AddComponent<EffectPool>();
    parts.manager = BuildManager(scene, env, parts.effectPool, white);
    BoardScene::Build(scene, *parts.manager, render);
    PaddleScene::Build(scene, *parts.manager, render, env.assets);
    BallScene::Build(scene, *parts.manager, render);
    CrystalScene::Build(scene, *parts.manager, render, env.assets);
    auto* locations = scene.CreateObject("LocationManager").AddComponent<LocationManager>();
    locations->locations.resize(LocationManager::MaxLocations);
    locations->gameServices = gameServices;
    parts.manager->locationManager = locations;
    parts.gameGPSLoader = scene.CreateObject("GameGPSLoader").AddComponent<GameGPSLoader>();
    parts.gameGPSLoader->gameServices = gameServices;
    parts.flow = FlowScene::Build(scene, env, *parts.manager, white);
    MusicScene::Build(scene, *parts.manager, parts.manager->ballManager, env.assets);
    parts.bossManager = BossScene::Build(scene, env, *parts.manager, render, parts.flow.dangerAnimBord, white);

    parts.backdrop = BackdropScene::Build(scene, render ? render->mainCamera : nullptr);

    // The menu screens draw over the HUD and cover the whole screen, the field included.
    eng::Canvas& screens = eng::UiBuilder::CreateCanvas(scene, "Screens");
    parts.mainMenu = &MainScreenScene::Build(scene, env, screens.Rect());
    parts.mainScreen = &parts.mainMenu->GetObject();
    LoadingScreenParts loading = LoadingScreenScene::Build(scene, env, screens.Rect());
    parts.loadingScreen = loading.menu;
    parts.progressBar = loading.slider;
    parts.barInfo = loading.barInfo;
    parts.startButton = loading.startButton;

    // The level-pack phase, which the loader starts as it wakes.
    LevelPackLoader* levelPack = scene.CreateObject("LevelPack").AddComponent<LevelPackLoader>();
    eng::Object* loadingBar = loading.bar;
    eng::Slider* loadingSlider = loading.slider;
    eng::Text* barInfo = loading.barInfo;
    LevelPackLoader::Setup pack;
    pack.ppath = env.storage ? env.storage->PrivateFolder() : std::string(".");
    pack.versionUrl = settings::LevelPackVersionUrl;
    pack.packUrl = settings::LevelPackUrl;
    pack.assetsFolder = env.assets ? env.assets->Folder() : std::string();
    pack.web = env.web;
    pack.preferences = env.preferences;
    const eng::Reachability* reachability = env.reachability;
    pack.isOnline = [reachability] {
        return reachability ? reachability->IsOnline() : eng::Reachability().IsOnline();
    };
    pack.onBar = [loadingBar, loadingSlider, barInfo](const LoadingBar& bar) {
        if (loadingBar) loadingBar->SetActive(bar.Shown());
        if (loadingSlider) {
            loadingSlider->SetRange(bar.MinValue(), bar.MaxValue());
            loadingSlider->SetValueWithoutNotify(bar.Value());
        }
        if (barInfo && !bar.InfoKey().empty()) barInfo->SetText(LoadingScreenScene::InfoText(bar.InfoKey()));
    };
    levelPack->Init(std::move(pack));

    // The loader comes last: it wakes with everything it refers to in place.
    Loader::Setup setup;
    setup.menu = loading.menu;
    setup.bar = loading.bar;
    setup.slider = loading.slider;
    setup.barInfo = loading.barInfo;
    setup.infoText = [](const std::string& key) { return LoadingScreenScene::InfoText(key); };
    setup.button = loading.button;
    setup.mainScreen = parts.mainScreen;
    setup.responsive = parts.flow.responsive;
    setup.ppath = env.storage ? env.storage->PrivateFolder() : std::string(".");
    setup.gameServices = gameServices;
    setup.crashReports = env.services ? env.services->crashReports.get() : nullptr;
    setup.checkLevels = [levelPack](Loader& loader) {
        levelPack->SetOnComplete([&loader] { loader.GetWorker(); });
        levelPack->CheckLevels();
    };
    parts.loader = scene.CreateObject("Loader").AddComponent<Loader>(std::move(setup));

    // The start chain. Its first event fires on the next frame at the earliest.
    Loader* loader = parts.loader;
    GameGPSLoader* gameGPSLoader = parts.gameGPSLoader;
    Manager* manager = parts.manager;
    loader->start.Add([gameGPSLoader] { gameGPSLoader->Init(); });
    gameGPSLoader->complete.Add([manager] { manager->Init(); });
    manager->IsInitialized.Add([loader] { loader->ManagerComplete(); });
    parts.startButton->onClick.Add([loader] { loader->Click(); });

    // PLAY and `--level` start a level the same way; CONTINUE after its end leads back.
    auto* level = scene.CreateObject("CommandLineLevel").AddComponent<CommandLineLevel>();
    level->manager = manager;
    level->hide[0] = parts.loadingScreen;
    level->hide[1] = parts.mainScreen;
    parts.level = level;
    parts.mainMenu->play.Add([level](int loc, int lvl) { level->Play(loc, lvl); });
    if (env.levelLoc > 0) {
        const int loc = env.levelLoc, lvl = env.levelLvl;
        loader->click.Add([level, loc, lvl] { level->Play(loc, lvl); });
    }
    eng::Object* mainScreen = parts.mainScreen;
    if (parts.flow.gameplayMenu)
        parts.flow.gameplayMenu->toMain.Add([mainScreen] { mainScreen->SetActive(true); });
    if (env.tapStart)
        scene.CreateObject("HeadlessStartTap").AddComponent<HeadlessStartTap>()->button = parts.startButton;
    return parts;
}
