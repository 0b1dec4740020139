// The life of one level: the reset before it, the countdown and the start, the win, the lost
// balls and the lost level, the way back to the map and saving the game.
#include <ctime>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Analytics.h"
#include "game/boss/BossManager.h"
#include "game/boss/SwarmManager.h"
#include "game/core/Block.h"
#include "game/core/GameParam.h"
#include "game/core/GameTimer.h"
#include "game/core/Item.h"
#include "game/core/Killzone.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/BallManager.h"
#include "game/play/Bonus.h"
#include "game/play/Boost.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/Defence.h"
#include "game/play/EffectPool.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/PowerField.h"
#include "game/play/TouchpadUI.h"
#include "game/play/TurelBullet.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/CrystalsAdd.h"
#include "game/progress/Daily.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"
#include "game/progress/Roulette.h"
#include "game/progress/UpgradeManager.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/Parallax.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/RateMenu.h"
#include "game/ui/Settings.h"
#include "game/ui/WinMenu.h"

namespace {

std::string LevelText() {
    return "Level " + std::to_string(Manager::PlayedLvl) + " of location " +
           std::to_string(Manager::PlayedLoc);
}

void ResumeAllAudio(eng::Scene& scene) {
    if (auto* audio = scene.GetSystem<eng::AudioSystem>()) audio->SetPaused(false);
}

}  // namespace

void Manager::NewGame() {
    if (EffectPool::use) EffectPool::use->Clear();
    ClearBoard();
    ClearCrystalls();
    for (TurelBullet* b : turelBullets) b->Clear();
    for (BulletRadioactiv* b : radioactivs) b->Clear();
    Border(true);
    gameplayMenu->SetupBossBar(0, 1);
    bonus->Clear();
    if (swarmManager) swarmManager->Clear();
    if (parallax) parallax->ResetParallax();
    loseMenu->NewGame();
    defence->Clear();
    ballManager->ResetBalls(false);
    LocationManager::Money = 0;
    // The lose flash starts invisible and the clock runs.
    deadColor.a = 0;
    dead->color = deadColor;
    _dead = false;
    GetScene().time.timeScale = 1;
    GameStarted = false;
    BlockCounter = 0;
    ItemCounter = 0;
    Pause = Lose = Win = false;
    _load = false;
    powerField->AnimEnd();
    InGame = IsAdvisor = DevMode = false;
    gameParam->ResetParam();
    platform->ResetPlatform();
    boost->NewGame();
    touchpad->NewGame();
    bossManager->Clear();
    loop->Stop();
    winMenu->Close();
    loseMenu->Exit();
    // The play frame is measured once the screen is fitted; the kill zone follows it.
    killzone->Fit(screenRamka);
}

void Manager::LevelStart(std::function<void()> action) {
    toLevelStart = std::move(action);
    startTimer->Open();
}

void Manager::LevelStartComplete() {
    if (!toLevelStart) {
        // A boss fight brings its own music.
        if (!BossManager::Active) GetLoopPlay();
        platform->Ready();
        Pause = false;
        touchpad->Open();
        return;
    }
    // Run once: the action may start another countdown with an action of its own.
    std::function<void()> action = std::move(toLevelStart);
    toLevelStart = nullptr;
    action();
}

void Manager::GetStarted() {
    if (GameStarted) return;
    GameStarted = true;
    for (Block* cell : blocks)
        if (cell->item) cell->item->Started();
    bossManager->GetStarted();
    ResumeAllAudio(GetScene());
    GetScene().time.timeScale = 1;
    InGame = true;
}

void Manager::ToWin() {
    GetLoopStop();
    EndBoosts();
    platform->ClearLine();
    platform->laser->Clear();
    ballManager->ResetBalls(false);
    Win = true;
    OpenWinMenu();
    boost->Clear();
    gameplayMenu->Clear();
}

void Manager::OpenWinMenu() {
    eng::Log::Info(LevelText() + " won");
    winMenu->Open();
}

void Manager::WinBoss() {
    platform->ClearLine();
    platform->laser->Clear();
    ballManager->ResetBalls(false);
    Win = true;
    boost->Clear();
    gameplayMenu->Clear();
}

void Manager::Stars(std::span<eng::Object* const> stars, int j) {
    for (eng::Object* star : stars) star->SetActive(false);
    const size_t shown = j >= 10 ? stars.size() : j >= 5 ? 2 : j >= 1 ? 1 : 0;
    for (size_t i = 0; i < shown && i < stars.size(); ++i) stars[i]->SetActive(true);
}

void Manager::CheckLose() {
    if (!ballManager->IsLose() || BallManager::ballCount != 0) return;
    _dead = true;
    deadVal = 0.5f;
}

void Manager::CheckLoseState() {
    if (Win || Lose || BallManager::ballCount != 0) return;
    GameParam::AdjustLife(-1);
    platform->lockControls = false;
    if (GameParam::Life >= 0) {
        platform->Ready();
        return;
    }
    EndBoosts();
    bossManager->GeStop();
    boost->Clear();
    Pause = false;
    gameplayMenu->Clear();
    OpenLose(true);
    GameStarted = false;
    Lose = true;
    platform->LoseBalls();
}

void Manager::OpenLose(bool isBall) {
    InGame = false;
    GetScene().time.timeScale = 0;
    eng::Log::Info(LevelText() + (isBall ? " lost, no balls left" : " lost, the paddle broke"));
    // The lose screen books the loss as it opens, even if the player goes on to continue.
    loseMenu->Open(isBall);
}

void Manager::ToMain() {
    // Asked before the new game clears InGame, opened after it: the reset must not take the
    // window's hold on the map away.
    const bool rate = RateMenu::use && RateMenu::Due(rateCounter, InGame);
    NewGame();
    ResumeAllAudio(GetScene());
    // The backdrop switches back to the menus' here once the backgrounds switch.
    MenuManager::ActiveMenu("Main");
    GetLoopStop();
    mainMenu->SwitchLocale();
    mainMenu->GetLoopPlay();
    if (rate) RateMenu::use->Open();
}

void Manager::Save() {
    GameGPS::SetString("Time", GameTimer::FormatTime(gameTimer->Now()));
    if (roulette) roulette->SaveTime();
    GameGPS::SetInt("ad_Couter", PreGameMenu::ad_Couter);
    GameGPS::SetInt("locID", locID);
    GameGPS::SetInt("lvlID", lvlID);
    gameParam->Save();
    locationManager->Save();
    upgradeManager->Save();
    mainMenu->Save();
    boost->Save();
    settings->Save();
    if (journal) journal->Save();
    crystalsAdd->Save();
    if (achievementManager) achievementManager->Save();
    if (daily) daily->Save();
    GameGPS::Save();
}

void Manager::ReportEvent(const std::string& status, const std::string& lvlName) {
    if (use && use->analytics) use->analytics->LogEvent("Levels", status, lvlName);
}

void Manager::SetupHud(int stored) {
    MenuManager::ActiveMenu("Gameplay");
    if (stored < 0) locationManager->ShowBossDie(PlayedLoc);
    gameplayMenu->SwitchMode(stored < 0);
    gameplayMenu->SetupMoney(stored > 0 ? stored : 0);
    gameplayMenu->SetupPlayerBar(GameParam::MaxHP());
}

void Manager::InitGameParam() {
    if (gameParam) gameParam->Init();
}

void Manager::InitGameplayMenu() {
    if (gameplayMenu) gameplayMenu->Init();
}

void Manager::InitGameTimer() {
    if (gameTimer) gameTimer->Init();
}

void Manager::WinTest() {
    // A boss fight ends through the boss manager's victory instead: an empty board wins nothing.
    if (_check && BlockCounter <= 0 && ItemCounter <= 0 && !Win && !Lose && !BossManager::Active) ToWin();
}
