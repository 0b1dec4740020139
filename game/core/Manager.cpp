/*
 * Drives gameplay from two tables of member pointers: Init walks the start-up list once, and
 * Update walks the frame list on each frame that passes its guards. Many steps just forward to a
 * subsystem and do nothing when the scene left its pointer null. Init publishes this object in
 * `use`, without which Update stays idle. Load starts a level: it reads the file, resets the
 * running game, then fills the board and sets up the boss or the crystals. The level state is
 * static and outlives any one manager, so ResetClassState must clear it between scenes.
 */
#include "game/core/Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/DataReader.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossManager.h"
#include "game/boss/SwarmManager.h"
#include "game/core/GM.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"
#include "game/core/Loader.h"
#include "game/play/Bonus.h"
#include "game/play/EffectPool.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"
#include "game/progress/Shop.h"
#include "game/progress/UpgradeManager.h"
#include "game/services/AppNotificationsMenegar.h"
#include "game/services/Dev.h"
#include "game/ui/Background.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/MoveBackground.h"
#include "game/ui/Parallax.h"
#include "game/ui/Settings.h"

// The order of start-up. Subsystems not in the game yet are missing from it; each joins at the
// place its comment marks when it is built.
const Manager::Step Manager::initSteps[] = {
    {"use", &Manager::PublishUse},
    {"progress pointer", &Manager::ReadProgressPointer},
    {"grid", &Manager::MapGrid},
    {"Platform", &Manager::InitPlatform},
    {"UpgradeManager", &Manager::InitUpgradeManager},
    {"GameParam", &Manager::InitGameParam},
    {"Journal", &Manager::InitJournal},
    {"Settings", &Manager::InitSettings},
    {"Parallax", &Manager::InitParallax},
    {"Shop", &Manager::InitShop},
    {"MenuCat", &Manager::InitMenuCat},
    {"lose flash colour", &Manager::HideLoseFlash},
    {"templates", &Manager::LoadTemplates},
    {"GameplayMenu", &Manager::InitGameplayMenu},
    {"BallManager", &Manager::InitBallManager},
    {"MoveBackground", &Manager::InitMoveBackground},
    {"Bonus", &Manager::InitBonus},
    {"EffectPool", &Manager::InitEffectPool},
    {"PowerField", &Manager::InitPowerField},
    {"LocationManager", &Manager::InitLocationManager},
    {"MainMenu", &Manager::InitMainMenu},
    {"Boost", &Manager::InitBoost},
    {"Defence", &Manager::InitDefence},
    {"paddle locked", &Manager::LockPaddle},
    {"Background fader", &Manager::ClearBackgroundFader},
    {"AchievementManager", &Manager::InitAchievementManager},
    {"Roulette", &Manager::InitRoulette},
    {"Daily", &Manager::InitDaily},
    {"AppNotificationsMenegar", &Manager::InitAppNotifications},
    {"GameTimer", &Manager::InitGameTimer},
    {"rate counter", &Manager::CountLaunch},
    {"IsInitialized", &Manager::RaiseInitialized},
};

// The order of one gameplay frame.
const Manager::Step Manager::frameSteps[] = {
    {"radioactive bullets", &Manager::UpdateRadioactivs},
    {"board", &Manager::UpdateBoard},
    {"free crystals", &Manager::UpdateCrystalls},
    {"Platform", &Manager::UpdatePlatform},
    {"BallManager", &Manager::UpdateBallManager},
    {"MoveBackground", &Manager::UpdateMoveBackground},
    {"Bonus", &Manager::UpdateBonus},
    {"EffectPool", &Manager::UpdateEffectPool},
    {"SwarmManager", &Manager::UpdateSwarmManager},
    {"GameplayMenu", &Manager::UpdateGameplayMenu},
    {"LocationManager", &Manager::UpdateLocationManager},
    {"Settings", &Manager::UpdateSettings},
    {"Parallax", &Manager::UpdateParallax},
    {"Defence", &Manager::UpdateDefence},
    {"BossManager", &Manager::UpdateBossManager},
    {"Roulette", &Manager::UpdateRoulette},
    {"lose flash", &Manager::LoseFlash},
    // (a tap on the location map is taken by its markers' buttons)
    {"win test", &Manager::WinTest},
};

// The header declares both tables without a size, so a span over them can be made only here, below
// their definitions. Its length follows the table, and a new step needs no count changed.
std::span<const Manager::Step> Manager::InitSteps() { return initSteps; }
std::span<const Manager::Step> Manager::FrameSteps() { return frameSteps; }

// Static members keep their values when a scene is destroyed, so a new class-wide field has to be
// added here too. Locations and levels restart at 1, not 0, because both count from 1.
void Manager::ResetClassState() {
    use = nullptr;
    Lose = Win = DevMode = IsAdvisor = IsReplay = InGame = GameStarted = Pause = false;
    locID = lvlID = 1;
    PlayedLoc = PlayedLvl = 1;
    BlockCounter = ItemCounter = rateCounter = 0;
    Diagonal = 0;
    screenRamka = {};
    ScreenHeight = 1280;
}

// Asks for Update calls before Init has run; until then `use` does not point here and Update
// returns at once.
void Manager::Awake() { WantUpdate(true); }

void Manager::Init() {
    for (const Step& step : InitSteps()) (this->*step.run)();
}

// Only the manager published in `use` runs frames, so a second instance stays idle. The steps run
// without a break between them: when one ends the level, the later ones still run in that frame.
void Manager::Update() {
    // Menus may already show, but no gameplay work happens before the level pack is ready, nor
    // while the developer console is open.
    if (use != this || !Loader::complete || Dev::Active) return;
    for (const Step& step : FrameSteps()) (this->*step.run)();
}

void Manager::PublishUse() { use = this; }

// The saved profile has to be loaded before this step. A profile without these keys starts at
// level 1 of location 1.
void Manager::ReadProgressPointer() {
    locID = GameGPS::GetInt("locID", 1);
    lvlID = GameGPS::GetInt("lvlID", 1);
}

// Keeps the tint set in the scene and clears only its alpha. LoseFlash later writes the whole of
// `deadColor` back, so without this copy the flash would lose its tint.
void Manager::HideLoseFlash() {
    if (!dead) return;
    deadColor = dead->color;
    deadColor.a = 0;
    dead->color = deadColor;
}

void Manager::LoadTemplates() {
    // Load only adds names, so starting from an empty object keeps a repeated Init from retaining
    // old ones.
    templates = LevelTemplates{};
    std::string why;
    // A missing index is only a warning: the names from the other folder stay usable, and the
    // items and block templates are still loaded below.
    if (resources && assets && !templates.Load(*assets, *resources, &why))
        eng::Log::Warning("Manager: " + why + "; levels that use them will not load");
    LoadItems();
    LoadComps();
}

void Manager::InitLocationManager() {
    if (locationManager) locationManager->Init();
}

void Manager::InitMenuCat() {
    if (menuCat) menuCat->Init();
}

void Manager::InitUpgradeManager() {
    if (upgradeManager) upgradeManager->Init();
}

void Manager::InitShop() {
    if (shop) shop->Init();
}

void Manager::InitMainMenu() {
    if (mainMenu) mainMenu->Init();
}

void Manager::InitMoveBackground() {
    if (moveBackground) moveBackground->Init();
}

void Manager::InitParallax() {
    if (parallax) parallax->Init();
}

void Manager::UpdateParallax() {
    if (parallax) parallax->MyUpdate();
}

void Manager::InitSettings() {
    if (settings) settings->Init();
}

void Manager::UpdateSettings() {
    if (settings) settings->MyUpdate();
}

void Manager::ClearBackgroundFader() {
    if (background) background->FaderClear();
}

void Manager::UpdateMoveBackground() {
    if (moveBackground) moveBackground->MyUpdate();
}

void Manager::UpdateLocationManager() {
    if (locationManager) locationManager->MyUpdate();
}

void Manager::InitAppNotifications() {
    if (appNotifications) appNotifications->Init();
}

void Manager::InitJournal() {
    if (journal) journal->Init();
}

void Manager::InitAchievementManager() {
    if (achievementManager) achievementManager->Init();
}

void Manager::InitEffectPool() {
    if (effectPool) effectPool->Init();
}

// A stored 0 becomes 1 and a stored 4 becomes 5, while -1 fails the test and is left as it is.
// Without a preference store the count is 1 after each start and nothing is saved.
void Manager::CountLaunch() {
    // A plain preference, outside the profile; -1 means never ask for a rating again.
    rateCounter = preferences ? preferences->GetInt("Rate", 0) : 0;
    if (rateCounter >= 0) {
        ++rateCounter;
        if (preferences) {
            preferences->SetInt("Rate", rateCounter);
            preferences->Flush();
        }
    }
}

// Has to stay the last start-up step, since listeners of IsInitialized may use any subsystem at
// once.
void Manager::RaiseInitialized() {
    eng::Log::Info("Manager: initialised at location " + std::to_string(locID) + ", level " +
                   std::to_string(lvlID));
    IsInitialized.Invoke();
}

void Manager::InitBonus() {
    if (bonus) bonus->Init();
}

void Manager::UpdateBonus() {
    if (bonus) bonus->MyUpdate();
}

void Manager::UpdateEffectPool() {
    if (effectPool) effectPool->MyUpdate();
}

void Manager::UpdateSwarmManager() {
    if (swarmManager) swarmManager->MyUpdate();
}

void Manager::UpdateBossManager() {
    if (bossManager) bossManager->MyUpdate();  // none in the board-only fixtures
}

// Runs while `_dead` is set, moving the alpha towards `deadVal`. With a target of 0.5 it rises to
// the peak, where CheckLoseState is called and the target turns to 0; on reaching 0 the flash
// ends. At the default fader of 3 per second, each half takes about 0.17 seconds.
void Manager::LoseFlash() {
    if (!_dead || !dead) return;
    // Unscaled time lets the flash go on while timeScale is 0.
    const float step = deadFader * GetScene().time.unscaledDeltaTime;
    deadColor.a = eng::math::MoveTowards(deadColor.a, deadVal, step);
    dead->color = deadColor;
    // The exact comparison works only because MoveTowards lands on its target instead of stepping
    // past it. A peak other than 0.5 would have to be changed here as well, or the lose check
    // would not run.
    if (deadColor.a == 0.5f) {
        CheckLoseState();
        deadVal = 0;
    } else if (deadColor.a == 0) {
        _dead = false;
    }
}

void Manager::SetPause(bool val) {
    Pause = true;
    if (gameplayMenu) gameplayMenu->OpenPause(val);
    GetScene().time.timeScale = 0;
}

std::string Manager::LevelsPath() const { return LevelPaths::LevelsPath(privateFolder); }

std::string Manager::LevelName(int i) { return LevelPaths::LevelName(i); }

// Tests only that the file exists; Load can still refuse it for its content.
bool Manager::IsLevel(int lvl, int loc) const {
    return eng::Files::Exists(LevelPaths::LevelPath(LevelsPath(), lvl, loc));
}

// Uses Read, which takes neither the grid size nor the templates, so it does not depend on
// LoadTemplates having run. The result is empty both when the file cannot be read and when its
// boss name matches no BossType; the log line tells the two apart.
std::optional<BossType> Manager::GetBossType(int loc) const {
    const std::string path = LevelPaths::BossLevelPath(LevelsPath(), loc);
    std::string why;
    std::optional<LevelMap> map = LevelFile::Read(path, &why);
    std::optional<BossType> type = map ? GM::ParseEnum<BossType>(map->boss) : std::nullopt;
    if (!type)
        eng::Log::Error("Boss of location " + std::to_string(loc) + " unknown: " +
                        (map ? path + " names no boss " + eng::DataReader::Quote(map->boss) : why));
    return type;
}

// Returns false, with the reason logged, when the file is refused. On success the order matters:
// NewGame clears the old game first, then the new map and replay state are stored, then the board
// is filled.
bool Manager::Load(int lvl, int loc) {
    // The file is read and checked before anything is reset, so a bad file leaves the player
    // where they were.
    const std::string path = LevelPaths::LevelPath(LevelsPath(), lvl, loc);
    std::string why;
    // The grid size and the template names go in so that the file can be checked against this
    // board, which is why LoadTemplates has to come before any level.
    std::optional<LevelMap> map = LevelFile::Load(path, gridWidth, gridHeight, &templates, &why);
    if (!map) {
        eng::Log::Error("Level " + std::to_string(lvl) + " of location " + std::to_string(loc) +
                        " not started: " + why);
        return false;
    }
    // The level covers the menu screens: their pages go before its pieces are made (the
    // menu and play pages stay).
    if (atlas) atlas->Release({"start", "map", "rewards", "journal"});
    NewGame();
    PlayedLoc = loc;
    PlayedLvl = lvl;
    // FillBoard takes no arguments, so the map must be in `levelMap` before it is called. `map` is
    // moved from here on; read `levelMap` instead.
    levelMap = std::move(*map);
    const int stored = LocationManager::CheckCrystals(lvl, loc);
    IsReplay = stored > 0;
    FillBoard();
    const bool boss = !levelMap.boss.empty();
    // The offset is static, so it is set for both kinds of level; otherwise a normal level played
    // after a boss would keep 5.
    MoveBackground::speedOffset = boss ? 5.0f : 1.0f;
    if (background) background->Switch(boss ? BackgroundType::Boss : BackgroundType::Gameplay);
    if (boss) {
        if (std::optional<BossType> type = GM::ParseEnum<BossType>(levelMap.boss))
            bossManager->Setup(static_cast<int>(*type), stored);
    } else if (levelMap.crystall) {
        // Reached only without a boss, even if a boss level also has its crystal flag set. The
        // crystals caught before are passed on so that they can be taken into account.
        PlaceCrystalls(stored);
    }
    // A negative stored count is raised to 0, because -1 is how SetupHud recognises a boss level.
    // A normal level with 3 stored crystals passes 3.
    SetupHud(levelMap.boss.empty() ? std::max(stored, 0) : -1);
    StartRoutine(GetRefreshField());
    eng::Log::Info("Level " + std::to_string(lvl) + " of location " + std::to_string(loc) + " loaded" +
                   (levelMap.boss.empty() ? std::string() : ", boss " + levelMap.boss) +
                   (levelMap.crystall ? ", with crystals" : ""));
    return true;
}
