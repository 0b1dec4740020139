#include "game/scene/GameScene.h"

#include <vector>

#include "BuildSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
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
#include "game/core/GameParam.h"
#include "game/core/GameTimer.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/levelpack/LevelPackLoader.h"
#include "game/play/BallManager.h"
#include "game/play/EffectPool.h"
#include "game/play/Platform.h"
#include "game/progress/CrystalsAdd.h"
#include "game/progress/Daily.h"
#include "game/progress/GameGPS.h"
#include "game/progress/GameGPSLoader.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"
#include "game/progress/Roulette.h"
#include "game/progress/UpgradeManager.h"
#include "game/scene/AlertScene.h"
#include "game/scene/BackdropScene.h"
#include "game/scene/BallScene.h"
#include "game/scene/BoardScene.h"
#include "game/scene/BonusScene.h"
#include "game/scene/BoostScene.h"
#include "game/scene/BossScene.h"
#include "game/scene/CommandLineLevel.h"
#include "game/scene/CrystalScene.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/FlowScene.h"
#include "game/scene/HazardScene.h"
#include "game/scene/HeadlessStartTap.h"
#include "game/scene/JournalScene.h"
#include "game/scene/LevelGridScene.h"
#include "game/scene/LoadingScreenScene.h"
#include "game/scene/LocaleScene.h"
#include "game/scene/MapScene.h"
#include "game/scene/MusicScene.h"
#include "game/scene/PaddleScene.h"
#include "game/scene/PreGameScene.h"
#include "game/scene/ResultScene.h"
#include "game/scene/RewardsScene.h"
#include "game/scene/SceneSystems.h"
#include "game/scene/ScreenWidgets.h"
#include "game/scene/ServicesScene.h"
#include "game/scene/SettingsScene.h"
#include "game/scene/ShieldScene.h"
#include "game/scene/ShopScene.h"
#include "game/scene/SwarmScene.h"
#include "game/scene/UpgradeScene.h"
#include "game/scene/WeaponsScene.h"
#include "game/scene/Wiring.h"
#include "game/services/Dev.h"
#include "game/services/NPAConsent.h"
#include "game/ui/Background.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/MenuManager.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/Settings.h"
#include "game/ui/WinMenu.h"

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
    manager->privateFolder = env.storage->PrivateFolder();
    // The lose flash covers the whole screen above the playfield.
    eng::Object& dead = scene.CreateObject("Dead", &o.GetTransform());
    manager->dead = dead.AddComponent<eng::SpriteRenderer>();
    manager->dead->sprite = white;
    manager->dead->color = eng::Color(0.85f, 0.1f, 0.1f, 0);  // hidden until a ball is lost
    manager->dead->sortingOrder = DrawOrders::LoseFlash;
    if (white) dead.GetTransform().localScale = {6 / white->WorldSize().x, 10.5f / white->WorldSize().y};
    Manager::ScreenHeight = env.display ? static_cast<float>(env.display->Height()) : Manager::ScreenHeight;
    return manager;
}

// One build of the scene: what the steps share, and the steps in the order they run. The order
// is behaviour: a builder finds in place what an earlier one made (the board measures the camera,
// the paddle sits on the board, the loader comes last and wakes with everything it refers to).
struct SceneBuild {
    eng::Scene& scene;
    const GameEnvironment& env;
    GameSceneParts parts;
    eng::RenderSystem* render = nullptr;
    const eng::Sprite* white = nullptr;
    eng::GameServices* gameServices = nullptr;
    LoadingScreenParts loading;
    LevelPackLoader* levelPack = nullptr;

    struct Step {
        const char* name;
        void (SceneBuild::*run)();
    };
    static const Step steps[];

    // The engine systems, the sprites and fonts, the profile's store and clock.
    void Systems() {
        // The facilities every run has (the app's own or the harness's); the others may be absent.
        Wiring::Require(env.storage, "GameEnvironment.storage");
        Wiring::Require(env.preferences, "GameEnvironment.preferences");
        Wiring::Require(env.assets, "GameEnvironment.assets");
        Wiring::Require(env.resources, "GameEnvironment.resources");
        SceneSystems::Add(scene, env);
        render = scene.GetSystem<eng::RenderSystem>();
        if (env.display && !render->Atlas().Load(env.display->Renderer(), env.assets->Folder()))
            eng::Log::Warning("tessaron: running without sprites");
        // The menus' and play's pages are shown all the time; the start screen's and the
        // backdrop layers' (flattened when first needed) go when no longer drawn. These four
        // groups decode on other threads while the scene is built; play's become textures at its
        // end (the last step), the rest when first drawn. The other groups (the map, each boss,
        // the swarm, rewards, journal) are read when first drawn or when a level names them.
        render->Atlas().Keep({"menu", "play"});
        render->Atlas().ReadAhead({"start", "menu", "play", "backdrop"});
        ScreenWidgets::Font(scene, env, "regular");
        ScreenWidgets::Font(scene, env, "bold");
        GameGPS::Attach(env.preferences, &scene.time);
        gameServices = env.services ? env.services->gameServices.get() : nullptr;
        GameGPS::AttachCloud(gameServices, env.services ? env.services->savedGames.get() : nullptr);
    }
    void Camera() {
        BuildCamera(scene, render);
        white = WhiteSprite(render);
    }
    // The one door for sound effects, before anything that plays or names a sound.
    void Sounds() { parts.settings.soundManager = &SettingsScene::BuildSounds(scene, env); }
    void GameManager() {
        parts.effectPool = scene.CreateObject("EffectPool").AddComponent<EffectPool>();
        parts.manager = BuildManager(scene, env, parts.effectPool, white);
    }
    void Board() { BoardScene::Build(scene, *parts.manager, render); }
    void Paddle() { PaddleScene::Build(scene, *parts.manager, render, env.assets); }
    void Weapons() {
        Platform& paddle = Wiring::Require(parts.manager->platform, "the paddle");
        WeaponsScene::Build(scene, *parts.manager, paddle, render, env.assets);
        ShieldScene::Build(scene, *parts.manager, paddle, render, env.assets);
    }
    void Balls() { BallScene::Build(scene, *parts.manager, render); }
    void Crystals() { CrystalScene::Build(scene, *parts.manager, render, env.assets); }
    void Hazards() { HazardScene::Build(scene, *parts.manager, render, env.assets); }
    void Swarm() { SwarmScene::Build(scene, *parts.manager, render, env.assets); }
    void Bonuses() { BonusScene::Build(scene, *parts.manager, render, env.assets); }
    void Progress() {
        auto* locations = scene.CreateObject("LocationManager").AddComponent<LocationManager>();
        locations->locations.resize(LocationManager::MaxLocations);
        locations->gameServices = gameServices;
        parts.manager->locationManager = locations;
        parts.locations = locations;
        parts.gameGPSLoader = scene.CreateObject("GameGPSLoader").AddComponent<GameGPSLoader>();
        parts.gameGPSLoader->gameServices = gameServices;
    }
    void Flow() { parts.flow = FlowScene::Build(scene, env, *parts.manager, white); }
    void Boosts() { BoostScene::Build(scene, env, *parts.manager); }
    void Music() { MusicScene::Build(scene, *parts.manager, parts.manager->ballManager, env.assets); }
    void Bosses() {
        parts.bossManager =
            BossScene::Build(scene, env, *parts.manager, render, parts.flow.dangerAnimBord, white);
    }
    void Backdrop() {
        BackdropParts backdrop =
            BackdropScene::Build(scene, render ? render->mainCamera : nullptr, env.assets);
        // Its layers are flattened into one picture by now.
        if (render) render->Atlas().Release({"backdrop"});
        parts.backdrop = backdrop.cover;
        parts.manager->background = backdrop.background;
        parts.manager->moveBackground = backdrop.moveBackground;
        parts.manager->parallax = backdrop.parallax;
    }
    // The win and lose screens lie over the HUD.
    void Results() {
        GameplayMenu* hud = parts.flow.gameplayMenu;
        eng::RectTransform& hudRoot = *hud->obj->GetComponent<eng::RectTransform>();
        parts.win = &ResultScene::BuildWin(scene, env, hudRoot);
        parts.lose = &ResultScene::BuildLose(scene, env, hudRoot);
        parts.manager->winMenu = parts.win;
        parts.win->bossManager = parts.bossManager;
        parts.manager->loseMenu = parts.lose;
    }
    // The menu screens draw over the HUD and cover the whole screen, the field included; the
    // pre-level window lies over them all. The menu manager switches the loading screen, the map
    // and the HUD by name.
    void Screens() {
        eng::Canvas& screens = eng::UiBuilder::CreateCanvas(scene, "Screens");
        LocationManager& locations = *parts.locations;
        MapSceneParts map = MapScene::Build(scene, env, screens.Rect(), locations);
        parts.mainMenu = map.mainMenu;
        parts.mainScreen = map.screen;
        parts.manager->mainMenu = map.mainMenu;
        // Every change of the crystals owned shows on the main screen's counter at once.
        parts.flow.gameParam->moneyCouter = map.mainMenu->moneyCouter;
        parts.menuCat = &LevelGridScene::Build(scene, env, *map.root, locations);
        parts.manager->menuCat = parts.menuCat;
        loading = LoadingScreenScene::Build(scene, env, screens.Rect());
        parts.loadingScreen = loading.menu;
        parts.progressBar = loading.slider;
        parts.barInfo = loading.barInfo;
        parts.startButton = loading.startButton;
        parts.preGame = &PreGameScene::Build(scene, env, screens.Rect(),
                                             Wiring::Require(parts.manager->boost, "the boost menu"));
        parts.preGame->mainScreen = parts.mainScreen;
        parts.preGame->gameplay = parts.flow.gameplayMenu;
        parts.preGame->winMenu = parts.win;
        locations.preGameMenu = parts.preGame;
        parts.menus = scene.CreateObject("MenuManager").AddComponent<MenuManager>();
        parts.menus->startMenu = loading.menu->name;
        parts.menus->menu = {loading.menu, parts.mainScreen, parts.flow.gameplayMenu->obj};
        parts.menus->camera = render ? render->mainCamera : nullptr;
        SettingsWindows(screens.Rect(), *map.root);
    }
    // The settings windows over the map, their volume pair in the pause window too, and every
    // music player under the music volume.
    void SettingsWindows(eng::RectTransform& screens, eng::RectTransform& mainScreen) {
        parts.settings = SettingsScene::Build(scene, env, screens, mainScreen, *parts.settings.soundManager);
        Settings& settings = *parts.settings.settings;
        parts.manager->settings = &settings;
        // The gear lies over the category frame's header: hidden while the frame is open, or it
        // takes the taps meant for the frame's close button.
        parts.menuCat->covered.push_back(&parts.settings.open->GetObject());
        SettingsScene::AddSliders(scene, env, Wiring::Require(parts.flow.pausePanel, "the pause window"),
                                  {0, 130}, {0, 0}, settings);
        for (eng::AudioSource* loop : {parts.manager->loop, parts.mainMenu->loop,
                                       parts.bossManager ? parts.bossManager->loop : nullptr})
            if (loop) settings.sourcesMusic.push_back(loop);
    }
    // The journal's window lies over the other windows; its button is on the main screen and the
    // "+n" crystal pop-ups are over the HUD.
    void Journal() {
        eng::RectTransform& main = Wiring::Require(parts.mainScreen->GetComponent<eng::RectTransform>(),
                                                   "the main screen's rectangle");
        eng::RectTransform& hud = Wiring::Require(
            parts.flow.gameplayMenu->obj->GetComponent<eng::RectTransform>(), "the HUD's rectangle");
        parts.journal = JournalScene::Build(scene, env, Wiring::Require(main.ParentRect(), "the screens"),
                                            main, hud, render ? render->mainCamera : nullptr);
        parts.manager->journal = parts.journal.journal;
        parts.manager->achievementManager = parts.journal.achievements;
    }
    // The upgrade screen and the crystal shop are panels of the category frame; the free-crystals
    // window lies over the main screen.
    void ShopAndUpgrades() {
        parts.upgrades = &UpgradeScene::Build(scene, env, *parts.menuCat, *parts.manager);
        parts.shop = ShopScene::Build(scene, env, *parts.menuCat, *parts.manager);
    }
    // The reward calendar and the prize wheel over the main screen; the wheel ticks with the wall
    // clock, and both count the time spent away.
    void Rewards() {
        eng::Canvas* screens = parts.mainScreen->GetComponentInParent<eng::Canvas>();
        parts.rewards = RewardsScene::Build(
            scene, env, *parts.manager, Wiring::Require(screens, "the screens' canvas").Rect(),
            Wiring::Require(parts.mainScreen->GetComponent<eng::RectTransform>(),
                            "the main screen's rectangle"));
        GameTimer& timer = Wiring::Require(parts.flow.gameTimer, "GameTimer");
        timer.roulette = parts.rewards.roulette;
        Daily* daily = parts.rewards.daily;
        Roulette* roulette = parts.rewards.roulette;
        timer.inGame.Add([daily](int seconds) { daily->ReTimer(seconds); });
        timer.inGame.Add([roulette](int seconds) { roulette->ReTimer(seconds); });
    }
    // The category frame covers the whole main screen when it is open: the buttons that later
    // builders put on the main screen (the journal, the settings gear, the rewards' icons) go under
    // it, or they would take the taps meant for its header. The free-crystals window goes over
    // those buttons too (it is modal), under the frame it leads to.
    void CategoryOnTop() {
        parts.shop.crystalsAdd->GetObject().GetTransform().SetAsLastSibling();
        parts.menuCat->GetObject().GetTransform().SetAsLastSibling();
    }
    // Adverts, the consent question, the reminder and the developer console. The console starts a
    // level at once (developer mode is set right after the level's reset) with the screens in
    // front of the board hidden; they come back if it cannot be played.
    void Services() {
        eng::Object* loadingObject = parts.loadingScreen;
        eng::Object* mainObject = parts.mainScreen;
        Manager* manager = parts.manager;
        auto loadLevel = [loadingObject, mainObject, manager](int lvl, int loc) {
            const bool shown[2] = {loadingObject->ActiveSelf(), mainObject->ActiveSelf()};
            loadingObject->SetActive(false);
            mainObject->SetActive(false);
            if (manager->Load(lvl, loc)) return true;
            loadingObject->SetActive(shown[0]);
            mainObject->SetActive(shown[1]);
            return false;
        };
        parts.services = ServicesScene::Build(
            scene, env,
            Wiring::Require(mainObject->GetComponent<eng::RectTransform>(), "the main screen's rectangle"),
            *manager, std::move(loadLevel));
    }
    // Alerts, messages, reward events and the rating request, over every screen.
    void Alerts() {
        parts.alerts = AlertScene::Build(scene, env);
        parts.settings.settings->alert = parts.alerts.alert;
    }
    // The languages, once every screen with marked texts stands.
    void Locale() {
        parts.localization = &LocaleScene::Build(scene, env, parts.settings);
        LocaleScene::CollectTexts(scene, *parts.localization);
        // The screens that build texts in code rebuild them after a change of language.
        MainMenu* mainMenu = parts.mainMenu;
        Settings* settings = parts.settings.settings;
        parts.localization->switchLocale.Add([mainMenu] { mainMenu->SwitchLocale(); });
        parts.localization->switchLocale.Add([settings] { settings->SwitchLocale(); });
        GameMessage* message = parts.alerts.message;
        parts.localization->switchLocale.Add([message] { message->SwitchLocale(); });
        UpgradeManager* upgrades = parts.upgrades;
        parts.localization->switchLocale.Add([upgrades] { upgrades->SwitchLocale(); });
    }
    // The level-pack phase, which the loader starts as it wakes.
    void LevelPack() {
        levelPack = scene.CreateObject("LevelPack").AddComponent<LevelPackLoader>();
        eng::Object* loadingBar = loading.bar;
        eng::Slider* loadingSlider = loading.slider;
        eng::Text* barInfo = loading.barInfo;
        LevelPackLoader::Setup pack;
        pack.ppath = env.storage->PrivateFolder();
        pack.versionUrl = settings::LevelPackVersionUrl;
        pack.packUrl = settings::LevelPackUrl;
        pack.assetsFolder = env.assets->Folder();
        pack.web = env.web;
        pack.preferences = env.preferences;
        pack.gridWidth = BoardScene::GridWidth;
        pack.gridHeight = BoardScene::GridHeight;
        if (env.assets && env.resources)
            pack.templates.Load(*env.assets, *env.resources);  // the manager logs a missing index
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
            if (barInfo && !bar.InfoKey().empty()) barInfo->SetText(Localization::Get(bar.InfoKey()));
        };
        levelPack->Init(std::move(pack));
    }
    // The loader comes last: it wakes with everything it refers to in place.
    void StartLoader() {
        // It wakes as it is added, before the wiring step: its references are asked for here.
        Loader::Setup setup;
        setup.menu = &Wiring::Require(loading.menu, "Loader.menu");
        setup.bar = &Wiring::Require(loading.bar, "Loader.bar");
        setup.slider = &Wiring::Require(loading.slider, "Loader.slider");
        setup.barInfo = &Wiring::Require(loading.barInfo, "Loader.barInfo");
        setup.infoText = [](const std::string& key) { return Localization::Get(key); };
        setup.button = &Wiring::Require(loading.button, "Loader.button");
        setup.mainScreen = &Wiring::Require(parts.mainScreen, "Loader.mainScreen");
        setup.menus = &Wiring::Require(parts.menus, "Loader.menus");
        setup.responsive = &Wiring::Require(parts.flow.responsive, "Loader.responsive");
        setup.ppath = env.storage->PrivateFolder();
        setup.gameServices = gameServices;
        setup.crashReports = env.services ? env.services->crashReports.get() : nullptr;
        Dev* console = parts.services.dev;
        NPAConsent* consent = parts.services.consent;
        setup.initConsole = [console] { console->Init(); };
        setup.initConsent = [consent] { consent->Init(); };
        Localization* localization = parts.localization;
        setup.initLocalization = [localization] { localization->Init(); };
        LevelPackLoader* pack = levelPack;
        setup.checkLevels = [pack](Loader& loader) {
            pack->SetOnComplete([&loader] { loader.GetWorker(); });
            pack->CheckLevels();
        };
        parts.loader = scene.CreateObject("Loader").AddComponent<Loader>(std::move(setup));
    }
    // The start chain. Its first event fires on the next frame at the earliest.
    void StartChain() {
        Loader* loader = parts.loader;
        GameGPSLoader* gameGPSLoader = parts.gameGPSLoader;
        Manager* manager = parts.manager;
        loader->start.Add([gameGPSLoader] { gameGPSLoader->Init(); });
        gameGPSLoader->complete.Add([manager] { manager->Init(); });
        manager->IsInitialized.Add([loader] { loader->ManagerComplete(); });
        // The levels' backdrop is flattened while the player reaches for START: no frame of the
        // start sequence waits for it.
        if (Background* background = manager->background)
            manager->IsInitialized.Add([background] { background->MakeSoon(BackgroundType::Gameplay); });
        ::Journal* journal = parts.journal.journal;
        parts.localization->switchLocale.Add([journal] { journal->SwitchLocale(); });
        parts.startButton->onClick.Add([loader] { loader->Click(); });
        // START leads to the map with the menu music.
        MainMenu* mainMenu = parts.mainMenu;
        loader->click.Add([mainMenu] {
            mainMenu->SwitchLocale();
            mainMenu->GetLoopPlay();
        });
        // Then the welcome (the first time) and the reward calendar, for a player's own START: a
        // run that taps it by itself or goes straight to a level of the command line has nobody
        // to claim the day.
        GameMessage* message = parts.alerts.message;
        if (!env.tapStart && env.levelLoc == 0) {
            Daily* daily = parts.rewards.daily;
            message->daily = [daily] { daily->Setup(); };
        }
        loader->click.Add([message] { message->ClickStart(); });
    }
    // `--level` starts its level right after START (PLAY goes through the pre-level window).
    void Levels() {
        auto* level = scene.CreateObject("CommandLineLevel").AddComponent<CommandLineLevel>();
        level->manager = parts.manager;
        level->hide[0] = parts.loadingScreen;
        level->hide[1] = parts.mainScreen;
        parts.level = level;
        if (env.levelLoc > 0) {
            const int loc = env.levelLoc, lvl = env.levelLvl;
            parts.loader->click.Add([level, loc, lvl] { level->Play(loc, lvl); });
        }
    }
    void CheckWiring() { GameScene::CheckWiring(parts); }
    // Play's pages land before the first frame: the biggest page is held twice for a moment while
    // it becomes a texture, and that moment is cheapest before the start screen's copies at
    // screen size exist (the start-up peak of memory).
    void PlayPages() {
        if (render) render->Atlas().ReadGroups({"play"});
    }
    // A run without a finger answers the consent question and taps START itself.
    void HeadlessTap() {
        if (!env.tapStart) return;
        auto* tap = scene.CreateObject("HeadlessStartTap").AddComponent<HeadlessStartTap>();
        tap->button = parts.startButton;
        tap->consent = parts.services.consentAccept;
        tap->messages = {parts.alerts.message->comp, parts.alerts.message->boss};
    }
};

const SceneBuild::Step SceneBuild::steps[] = {
    {"systems", &SceneBuild::Systems},
    {"camera", &SceneBuild::Camera},
    {"sounds", &SceneBuild::Sounds},
    {"manager", &SceneBuild::GameManager},
    {"board", &SceneBuild::Board},
    {"paddle", &SceneBuild::Paddle},
    {"weapons and shields", &SceneBuild::Weapons},
    {"balls", &SceneBuild::Balls},
    {"crystals", &SceneBuild::Crystals},
    {"hazards", &SceneBuild::Hazards},
    {"swarm", &SceneBuild::Swarm},
    {"bonuses", &SceneBuild::Bonuses},
    {"progress", &SceneBuild::Progress},
    {"flow", &SceneBuild::Flow},
    {"boosts", &SceneBuild::Boosts},
    {"music", &SceneBuild::Music},
    {"bosses", &SceneBuild::Bosses},
    {"backdrop", &SceneBuild::Backdrop},
    {"results", &SceneBuild::Results},
    {"screens", &SceneBuild::Screens},
    {"journal", &SceneBuild::Journal},
    {"shop and upgrades", &SceneBuild::ShopAndUpgrades},
    {"rewards", &SceneBuild::Rewards},
    {"category on top", &SceneBuild::CategoryOnTop},
    {"services", &SceneBuild::Services},
    {"alerts", &SceneBuild::Alerts},
    {"languages", &SceneBuild::Locale},
    {"level pack", &SceneBuild::LevelPack},
    {"loader", &SceneBuild::StartLoader},
    {"start chain", &SceneBuild::StartChain},
    {"levels", &SceneBuild::Levels},
    {"headless tap", &SceneBuild::HeadlessTap},
    {"wiring", &SceneBuild::CheckWiring},
    {"play pages", &SceneBuild::PlayPages},
};

}  // namespace

GameSceneParts GameScene::Build(eng::Scene& scene, const GameEnvironment& env) {
    ResetClassState();
    SceneBuild build{scene, env};
    for (const SceneBuild::Step& step : SceneBuild::steps) (build.*step.run)();
    return build.parts;
}
