/*
 * Runs the win screen from opening to leaving. Open may show a boss preview first and then
 * continues in DoOpen, which fills in money and stars, sets the panel and stars to scale zero and
 * locks the buttons. The Opening routine grows the panel, pops in the stars and calls IN, which
 * unlocks the buttons. Next, Replay and Quit each choose where to go and then call Close, which
 * hides the menu and resets its flags.
 */
#include "game/ui/WinMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boss/BossManager.h"
#include "game/core/Manager.h"
#include "game/progress/LocationManager.h"
#include "game/services/ADSControl.h"
#include "game/ui/Background.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/SoundManager.h"

namespace {

// Overshoots a little before it settles: a pop rather than a slide.
float Pop(float t) {
    // The curve climbs to 1.15 at t 0.7 and falls back to 1 at t 1; at 0.85 it is 1.15 - 0.5 *
    // 0.15 = 1.075. The clamp holds the end value when a long frame runs past the end.
    t = std::clamp(t, 0.0f, 1.0f);
    return t < 0.7f ? t / 0.7f * 1.15f : 1.15f - (t - 0.7f) / 0.3f * 0.15f;
}

void Scale(eng::Object* o, float s) {
    if (o) o->GetTransform().localScale = {s, s};
}

}  // namespace

void WinMenu::Open() {
    Manager::InGame = false;
    // A negative stored value counts as no win yet; DoOpen raises the same value to 0 before
    // adding to it.
    const bool firstWinOfFirstLevel = !isReplay && !Manager::DevMode && Manager::PlayedLvl == 1 &&
                                      LocationManager::use &&
                                      LocationManager::use->Value(Manager::PlayedLoc, 1) < 0;
    if (firstWinOfFirstLevel && bossManager && Manager::use)
        if (std::optional<BossType> type = Manager::use->GetBossType(Manager::PlayedLoc)) {
            // The preview calls back later, when this menu may be gone, so the callback tests a
            // Ref instead of holding a bare pointer.
            eng::Ref<WinMenu> self(this);
            bossManager->Preview(static_cast<int>(*type), [self] {
                if (self) self->DoOpen();
            });
            return;
        }
    DoOpen();
}

void WinMenu::DoOpen() {
    SoundManager::Play(clip, true);
    if (Background::use) Background::use->Fader(BackgroundType::Gameplay);
    Scale(body, 0);
    if (exit_) exit_->SetActive(true);
    if (replay) replay->SetActive(!Manager::DevMode);
    // The next button needs a following level in the same location.
    const bool more = Manager::use && Manager::use->IsLevel(Manager::lvlID + 1, Manager::locID);
    if (next) next->SetActive(!Manager::DevMode && more && !LocationManager::GameComplete);
    for (eng::Button* b : buttons) b->interactable = false;
    int earned = 0;
    if (Manager::DevMode) {
        if (money) money->SetText("0");
    } else {
        if (money) money->SetText(std::to_string(LocationManager::Money));
        const int stored =
            LocationManager::use ? LocationManager::use->Value(Manager::PlayedLoc, Manager::PlayedLvl) : 0;
        // A stored -1 with 50 of Money gives 50, and a stored 120 gives 170. The stars are rated
        // on this sum, while the text shows Money alone.
        earned = std::max(stored, 0) + LocationManager::Money;
        Manager::ReportEvent("Win", PreGameMenu::LevelName(Manager::PlayedLoc, Manager::PlayedLvl));
    }
    // Has to run before the routine starts, which pops in just the stars that are active by then.
    Manager::Stars(stars, Manager::DevMode ? 0 : earned);
    for (eng::Object* star : stars) Scale(star, 0);
    // Shown only now, with panel and stars at scale 0, so they do not flash at full size before
    // the routine starts growing them.
    if (menu) menu->SetActive(true);
    StartRoutine(Opening(this));
}

eng::Routine WinMenu::Opening(WinMenu* self) {
    self->opening_ = true;
    eng::Scene& scene = self->GetScene();
    float t = 0;
    // The panel grows from nothing.
    while (t < OpenTime) {
        co_await eng::NextFrame();
        // Unscaled time keeps the opening moving even when the game's clock is slowed or stopped.
        t += scene.time.unscaledDeltaTime;
        Scale(self->body, Pop(t / OpenTime));
    }
    Scale(self->body, 1);
    // Then each star the level has earned pops in with its note.
    for (size_t i = 0; i < self->stars.size(); ++i) {
        if (!self->stars[i]->ActiveSelf()) continue;
        self->Combo(static_cast<int>(i));
        for (float s = 0; s < StarTime;) {
            co_await eng::NextFrame();
            s += scene.time.unscaledDeltaTime;
            Scale(self->stars[i], Pop(s / StarTime));
        }
        Scale(self->stars[i], 1);
    }
    self->IN();
    // The crystal breathes while the screen is shown.
    for (float p = 0;; p += scene.time.unscaledDeltaTime) {
        if (self->icon) {
            const float s = 1 + 0.08f * std::sin(p * 4);
            self->icon->GetObject().GetTransform().localScale = {s, s};
        }
        co_await eng::NextFrame();
    }
}

void WinMenu::IN() {
    opening_ = false;
    for (eng::Button* b : buttons) b->interactable = true;
    ADSControl::ShowBanner(ADSControl::BannerAdsPositionCustom::Top);
}

void WinMenu::Combo(int i) {
    if (i < 0 || i >= static_cast<int>(stars.size()) || !stars[static_cast<size_t>(i)]->ActiveSelf()) return;
    // A star beyond the end of the clip list pops in silently.
    if (i < static_cast<int>(comboClips.size())) SoundManager::Play(comboClips[static_cast<size_t>(i)]);
}

void WinMenu::Next() {
    if (LocationManager::use) LocationManager::use->AddWin();
    PreGameMenu::toGame = true;
    // Goes on from the manager's current location and level, whereas Replay returns to the pair
    // that was played.
    if (PreGameMenu::use) PreGameMenu::use->Open(Manager::locID, Manager::lvlID, false);
    Close();
}

void WinMenu::Replay() {
    PreGameMenu::toGame = true;
    if (PreGameMenu::use) PreGameMenu::use->Open(Manager::PlayedLoc, Manager::PlayedLvl, false);
    Close();
    // Raised after Close, which would clear it; at the next Open it keeps the first-win preview
    // from showing.
    isReplay = true;
}

void WinMenu::Quit() {
    ADSControl::HideBanner();
    // After a boss fight the fade goes to the boss's backdrop and the beaten boss is celebrated.
    const bool bossWon = BossManager::Active && BossManager::use;
    if (Background::use) Background::use->Fader(bossWon ? BackgroundType::Boss : BackgroundType::Gameplay);
    if (LocationManager::use) LocationManager::use->AddWin();
    if (Manager::use) Manager::use->ToMain();
    if (bossWon && BossManager::use) BossManager::use->WinCallback();
    Close();
}

void WinMenu::Close() {
    isReplay = false;
    opening_ = false;
    if (menu) menu->SetActive(false);
}

void WinMenu::SetTitle(const std::string& text) {
    if (title) title->SetText(text);
}

bool WinMenu::Shown() const { return menu && menu->ActiveSelf(); }
