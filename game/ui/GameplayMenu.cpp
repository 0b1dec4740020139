/*
 * Updates the level's display and carries a pause from the click to the resumed game or the map.
 * ShowMoney restarts the icon's pulse by setting `time` to 0, and MyUpdate carries it on to 1.
 * OpenPause stops the music loop and pauses the audio; Resume and ResumeCallback undo this in two
 * stages, while GetToMap leaves the level instead. Much of the state is shared through Manager,
 * BossManager and Boost.
 */
#include "game/ui/GameplayMenu.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boss/BossManager.h"
#include "game/core/Manager.h"
#include "game/play/Boost.h"
#include "game/play/BoostTimer.h"
#include "game/play/TouchpadUI.h"
#include "game/progress/LocationManager.h"
#include "game/ui/Alert.h"
#include "game/ui/Localization.h"
#include "game/ui/SegmentBar.h"
#include "game/ui/Settings.h"

// Half a sine wave: the scale is 1 at t = 0, 1.6 at 0.5 and back to 1 at the end, so the pulse
// starts and ends at the icon's normal size.
float GameplayMenu::IconCurve(float t) { return 1 + 0.6f * std::sin(3.14159265f * t); }

void GameplayMenu::Init() {
    use = this;
    // 1 is the end of the pulse, so none plays until ShowMoney restarts it.
    time = 1;
    if (iconImage) {
        iconImage->color = eng::Color::White();
        iconImage->GetObject().GetTransform().localScale = {1, 1};
    }
    if (pauseMenu) pauseMenu->SetActive(false);
}

void GameplayMenu::MyUpdate() {
    // The boosts' countdowns run as the boosts do (their tests drive them without a level shown).
    StepBoostTimers();
    // While the display is hidden the pulse stands still and goes on from the same point later.
    if (!obj || !obj->ActiveInHierarchy()) return;
    if (time < 1 && iconImage) {
        // The clamp makes the last step land on 1, which brings the icon back to its normal size
        // and ends the pulse.
        time = eng::math::Clamp(time + GetScene().time.deltaTime * iconFader, 0.0f, 1.0f);
        const float s = IconCurve(time);
        iconImage->GetObject().GetTransform().localScale = {s, s};
    }
}

void GameplayMenu::SetTitle(const std::string& text) {
    if (title) title->SetText(text);
}

// The crystal counter and the boss widgets take turns: one set is hidden whenever the other is
// shown.
void GameplayMenu::SwitchMode(bool isBoss) {
    if (money) money->GetObject().SetActive(!isBoss);
    if (crisIco) crisIco->SetActive(!isBoss);
    if (bossDead) bossDead->GetObject().SetActive(isBoss);
    if (bossIco) bossIco->SetActive(isBoss);
    if (boss) boss->GetObject().SetActive(isBoss);
}

// Call this before AdjastBossBar, which clamps to the maximum stored here. The value is kept in
// `bossValue` even when there is no slider.
void GameplayMenu::SetupBossBar(float value, float max) {
    bossMax = max;
    bossValue = eng::math::Clamp(value, 0.0f, max);
    if (boss) {
        boss->SetRange(0, max);
        boss->SetValueWithoutNotify(bossValue);
    }
}

// `val` is a change, not the new value: with 30 left of 100, -50 gives 0 and +90 gives 100.
void GameplayMenu::AdjastBossBar(float val) {
    // Like a slider, the value stays within 0 and the maximum.
    bossValue = eng::math::Clamp(bossValue + val, 0.0f, bossMax);
    if (boss) boss->SetValueWithoutNotify(bossValue);
}

// `countCurr` is the base that ShowMoney adds to, so this comes first.
void GameplayMenu::SetupMoney(int j) {
    countCurr = j;
    money->SetText(std::to_string(j) + "/10");
}

void GameplayMenu::ShowMoney(int j) {
    // With a base of 4 and LocationManager::Money at 3 the text is "7/10"; `j` is not part of the
    // sum.
    if (money) money->SetText(std::to_string(countCurr + LocationManager::Money) + "/10");
    // A `j` of zero or less refreshes the text without a pulse.
    if (j > 0) time = 0;
}

void GameplayMenu::ShowBossDeath(int j) {
    if (bossDead) bossDead->SetText("x " + std::to_string(j));
}

void GameplayMenu::SetupPlayerBar(int max) {
    player->Setup(max);
    for (BoostTimer* slot : timers) slot->GetObject().SetActive(false);
}

void GameplayMenu::AdjastPlayerBar(int val) { player->Adjast(val); }

// Hiding them all first lets the count go down as well as up. A `j` above the number of icons
// shows them all; zero or less shows none.
void GameplayMenu::Balls(int j) {
    for (eng::Object* b : balls) b->SetActive(false);
    for (int i = 0; i < j && i < static_cast<int>(balls.size()); ++i) balls[i]->SetActive(true);
}

void GameplayMenu::Clear() { pauseMenu->SetActive(false); }

void GameplayMenu::ClickPause() {
    // Only a level in play pauses: not during the countdown, nor once it has ended.
    if (!Manager::use || Manager::Pause || Manager::Win || Manager::Lose || !Manager::use->_load) return;
    Manager::use->SetPause(true);
}

void GameplayMenu::OpenPause(bool fon) {
    // A boss fight fades its own music.
    if (BossManager::Active && BossManager::use)
        BossManager::use->GetLoopStop();
    else if (Manager::use)
        Manager::use->GetLoopStop();
    if (auto* audio = GetScene().GetSystem<eng::AudioSystem>()) audio->SetPaused(true);
    if (Boost::use && Boost::use->body) Boost::use->body->SetActive(false);
    if (pauseFon) pauseFon->SetActive(fon);
    if (Manager::use && Manager::use->touchpad) Manager::use->touchpad->Resume();
    if (Settings::use) Settings::use->Refresh();
    if (pauseMenu) pauseMenu->SetActive(true);
}

// Only the menu and the music change here. Manager::Pause and the time scale are left to
// ResumeCallback, which is handed to LevelStart.
void GameplayMenu::Resume() {
    if (!Manager::use) return;
    // Before the fade-in starts: the music volume it sets would otherwise play one frame at full
    // music volume before the fade takes it back to silence.
    if (Settings::use) Settings::use->Refresh();
    // The same choice as in OpenPause, so that the side that stopped its loop is the one to play
    // it again.
    if (BossManager::Active && BossManager::use)
        BossManager::use->GetLoopPlay();
    else
        Manager::use->GetLoopPlay();
    if (pauseMenu) pauseMenu->SetActive(false);
    Manager::use->LevelStart([this] { ResumeCallback(); });
}

// The second stage of resuming: the audio, the pause flag and the time scale come back together.
void GameplayMenu::ResumeCallback() {
    if (auto* audio = GetScene().GetSystem<eng::AudioSystem>()) audio->SetPaused(false);
    Manager::Pause = false;
    if (Manager::use) Manager::use->GetScene().time.timeScale = 1;
    if (Boost::use) Boost::use->ClearResume();
}

// The argument is ignored; outside a game there is nothing to pause.
void GameplayMenu::ResumeApp(int) {
    if (Manager::InGame && Manager::use) Manager::use->SetPause(true);
}

void GameplayMenu::ToMap() {
    // Leaving costs the attempt: the player confirms, or closes the question and plays on.
    if (!Alert::use) {
        GetToMap();
        return;
    }
    // The answer comes later, so the callback holds a reference it can test before use rather than
    // a bare `this`.
    eng::Ref<GameplayMenu> self(this);
    Alert::use->Add(
        Localization::Get("gameplay.exit"), Localization::Get("exit"), true,
        [self] {
            if (self) self->GetToMap();
        },
        AlertType::red);
}

void GameplayMenu::GetToMap() {
    // This way out does not pass through ResumeCallback, so the audio that OpenPause paused has to
    // be released here or the map would stay silent.
    if (auto* audio = GetScene().GetSystem<eng::AudioSystem>()) audio->SetPaused(false);
    if (Settings::use) Settings::use->Refresh();
    if (Manager::use) Manager::use->ToMain();
    if (pauseMenu) pauseMenu->SetActive(false);
}
