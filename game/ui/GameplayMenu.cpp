#include "game/ui/GameplayMenu.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boss/BossManager.h"
#include "game/core/Manager.h"
#include "game/play/Boost.h"
#include "game/play/BoostTimer.h"
#include "game/play/TouchpadUI.h"
#include "game/progress/LocationManager.h"
#include "game/ui/SegmentBar.h"

void GameplayMenu::Init() {
    use = this;
    HideResult();
}

void GameplayMenu::SwitchMode(bool isBoss) {
    // The boss kill counter joins here with the location screen.
    money->GetObject().SetActive(!isBoss);
    crisIco->SetActive(!isBoss);
    if (bossPanel) bossPanel->SetActive(isBoss);
}

void GameplayMenu::SetupBossBar(float value, float max) {
    bossMax = max;
    bossValue = eng::math::Clamp(value, 0.0f, max);
    if (bossBar) {
        bossBar->SetRange(0, max);
        bossBar->SetValueWithoutNotify(bossValue);
    }
}

void GameplayMenu::AdjastBossBar(float val) {
    // Like a slider, the value stays within 0 and the maximum.
    bossValue = eng::math::Clamp(bossValue + val, 0.0f, bossMax);
    if (bossBar) bossBar->SetValueWithoutNotify(bossValue);
}

void GameplayMenu::SetupMoney(int j) {
    countCurr = j;
    money->SetText(std::to_string(j) + "/10");
}

void GameplayMenu::ShowMoney(int j) {
    // The icon's pulse for j > 0 joins with the HUD's icon.
    (void)j;
    money->SetText(std::to_string(countCurr + LocationManager::Money) + "/10");
}

void GameplayMenu::SetupPlayerBar(int max) {
    player->Setup(max);
    for (BoostTimer* slot : timers) slot->GetObject().SetActive(false);
}

void GameplayMenu::AdjastPlayerBar(int val) {
    player->Adjast(val);
}

void GameplayMenu::Balls(int j) {
    for (eng::Object* b : balls) b->SetActive(false);
    for (int i = 0; i < j && i < static_cast<int>(balls.size()); ++i) balls[i]->SetActive(true);
}

void GameplayMenu::Clear() {
    pauseMenu->SetActive(false);
}

void GameplayMenu::OpenPause(bool fon) {
    // A boss fight fades its own music.
    if (BossManager::Active && BossManager::use)
        BossManager::use->GetLoopStop();
    else if (Manager::use)
        Manager::use->GetLoopStop();
    // Audio pauses here once the sound settings exist.
    if (Manager::use && Manager::use->touchpad) Manager::use->touchpad->Resume();
    if (Boost::use && Boost::use->body) Boost::use->body->SetActive(false);
    if (pauseFon) pauseFon->SetActive(fon);
    pauseMenu->SetActive(true);
}

void GameplayMenu::Resume() {
    if (Manager::use) Manager::use->LevelStart([this] { ResumeCallback(); });
    pauseMenu->SetActive(false);
}

void GameplayMenu::ResumeCallback() {
    // All audio resumes here once the sound settings exist; the boosts' resume gives the clock
    // back in the full game, until then it is done here.
    Manager::Pause = false;
    if (Manager::use) {
        Manager::use->GetScene().time.timeScale = 1;
        if (BossManager::Active && BossManager::use)
            BossManager::use->GetLoopPlay();
        else
            Manager::use->GetLoopPlay();
    }
    if (Boost::use) Boost::use->ClearResume();
}

void GameplayMenu::MyUpdate() { StepBoostTimers(); }

void GameplayMenu::ResumeApp(int) {
    if (Manager::InGame && Manager::use) Manager::use->SetPause(true);
}

void GameplayMenu::ShowResult(const std::string& text) {
    result->SetText(text);
    result->GetObject().SetActive(true);
    resultPanel->SetActive(true);
}

void GameplayMenu::HideResult() {
    result->GetObject().SetActive(false);
    resultPanel->SetActive(false);
}

void GameplayMenu::Continue() {
    HideResult();
    // Leaving the win result books the win (the loss was booked as its result opened).
    if (Manager::Win && LocationManager::use) LocationManager::use->AddWin();
    if (Manager::use) Manager::use->ToMain();
    toMain.Invoke();
}
