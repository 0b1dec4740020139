// The life of one level: the reset before it, the countdown and the start, the win, the lost
// balls and the lost level, the way back to the map and saving the game.
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Analytics.h"
#include "game/core/GameParam.h"
#include "game/core/GameTimer.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/EffectPool.h"
#include "game/progress/GameGPS.h"
#include "game/ui/GameplayMenu.h"

void Manager::NewGame() {
    if (EffectPool::use) EffectPool::use->Clear();
    ClearBoard();
    // The crystals and the turret bullets are cleared here once they are in the game.
    for (BulletRadioactiv* b : radioactivs) b->Clear();
    Border(true);
    // The boss bar, swarm, defence line, lose screen price, bonuses and parallax are reset here
    // with their subsystems.
    // The lose flash starts invisible and the clock runs.
    deadColor.a = 0;
    if (dead) dead->color = deadColor;
    _dead = false;
    GetScene().time.timeScale = 1;
    GameStarted = false;
    BlockCounter = 0;
    ItemCounter = 0;
    Pause = Lose = Win = false;
    _load = false;
    InGame = IsAdvisor = DevMode = false;
    if (gameParam) gameParam->ResetParam();
    if (gameplayMenu) gameplayMenu->HideResult();
}

void Manager::LevelStart(std::function<void()> action) {
    toLevelStart = std::move(action);
    if (startTimer) startTimer->Open();
}

void Manager::LevelStartComplete() {
    if (!toLevelStart) {
        // The gameplay music starts here unless a boss fight is on.
        Pause = false;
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
    GetScene().time.timeScale = 1;
    InGame = true;
}

void Manager::ToWin() {
    Win = true;
    if (gameplayMenu) {
        gameplayMenu->Clear();
        // Until the win screen exists the HUD says so.
        gameplayMenu->ShowResult("Level won");
    }
    eng::Log::Info("Level " + std::to_string(lvlID) + " of location " + std::to_string(locID) + " won");
}

void Manager::WinBoss() {
    Win = true;
    if (gameplayMenu) gameplayMenu->Clear();
}

void Manager::Stars(std::span<eng::Object* const> stars, int j) {
    for (eng::Object* star : stars) star->SetActive(false);
    const size_t shown = j >= 10 ? stars.size() : j >= 5 ? 2 : j >= 1 ? 1 : 0;
    for (size_t i = 0; i < shown && i < stars.size(); ++i) stars[i]->SetActive(true);
}

void Manager::CheckLose() {
    _dead = true;
    deadVal = 0.5f;
}

void Manager::CheckLoseState() {
    if (Win || Lose) return;
    GameParam::AdjustLife(-1);
    if (GameParam::Life >= 0) return;
    Pause = false;
    GameStarted = false;
    Lose = true;
    if (gameplayMenu) {
        gameplayMenu->Clear();
        // Until the lose screen exists the HUD says so.
        gameplayMenu->ShowResult("Level lost: no balls left");
    }
    eng::Log::Info("Level " + std::to_string(lvlID) + " of location " + std::to_string(locID) + " lost");
}

void Manager::ToMain() {
    // The rating window opens here for a player who leaves a level in play (rateCounter > 10).
    NewGame();
    if (gameplayMenu && gameplayMenu->obj) gameplayMenu->obj->SetActive(false);
    // The main menu, its background and its music come back here with the menus.
}

void Manager::Save() {
    GameGPS::SetString("Time", GameTimer::FormatTime(gameTimer ? gameTimer->Now() : std::time(nullptr)));
    GameGPS::SetInt("locID", locID);
    GameGPS::SetInt("lvlID", lvlID);
    if (gameParam) gameParam->Save();
    // The roulette, the pre-level window's advert counter, the locations, upgrades, main menu,
    // boosts, settings, journal, crystal shop, achievements and daily rewards write theirs here.
    GameGPS::Save();
}

void Manager::ReportEvent(const std::string& status, const std::string& lvlName) {
    if (use && use->analytics) use->analytics->LogEvent("Levels", status, lvlName);
}

void Manager::SetupHud(int stored) {
    if (!gameplayMenu) return;
    // Stands in for the switch to the "Gameplay" menu until the menus exist.
    if (gameplayMenu->obj) gameplayMenu->obj->SetActive(true);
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
    // A boss fight ends through the boss manager instead.
    if (_check && BlockCounter <= 0 && ItemCounter <= 0 && !Win && !Lose) ToWin();
}
