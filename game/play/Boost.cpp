/*
 * Runs the boost menu as one state shared by sound, game speed, paddle lock and touch overlay.
 * Open changes them together. A tap on a boost goes from BoostComp::Click to Click, which restores
 * sound and speed at once and leaves the rest to ClickRoutine at the end of the frame. FadeOut
 * ends in ClearBoost, which switches the menu object off, while ClearResume goes there without a
 * fade.
 */
#include "game/play/Boost.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "game/play/BoostComp.h"
#include "game/play/BoostFAQ.h"
#include "game/play/Platform.h"
#include "game/play/TouchpadUI.h"
#include "game/progress/GameGPS.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/ToFade.h"

namespace {

void PauseAudio(eng::Scene& scene, bool paused) {
    if (auto* audio = scene.GetSystem<eng::AudioSystem>()) audio->SetPaused(paused);
}

void LockPaddle(bool locked) {
    if (Platform::use) Platform::use->lockControls = locked;
}

}  // namespace

void Boost::Init() {
    use = this;
    isStart = preferences && preferences->GetInt(StartKey, 0) == 1;
    for (BoostComp* b : boosts) {
        b->boost = this;
        b->Init();
    }
}

void Boost::NewGame() {
    for (BoostComp* b : boosts) b->Adjust(0);
    Clear();
}

bool Boost::Showing() const { return menu && menu->ActiveSelf(); }

void Boost::Open() {
    // The menu object stays active during its fade-out, so an opening in that time is ignored too.
    if (Showing()) return;
    eng::Scene& scene = GetScene();
    PauseAudio(scene, true);
    if (toFade) toFade->Anim(false, nullptr);
    if (Platform::use && Platform::use->touchpad) Platform::use->touchpad->Pause();
    if (body) body->SetActive(true);
    Active = true;
    if (menu) menu->SetActive(true);
    // Set before the panel opens, because BoostFAQ::Open saves the current scale and Exit gives it
    // back.
    scene.time.timeScale = MenuTimeScale;
    LockPaddle(true);
    if (!isStart) {
        if (preferences) preferences->SetInt(StartKey, 1);
        if (fAQ) fAQ->Open();
        isStart = true;
    }
}

void Boost::Click(BoostComp& comp) {
    eng::Scene& scene = GetScene();
    PauseAudio(scene, false);
    scene.time.timeScale = 1;
    StartRoutine(ClickRoutine(&comp));
}

// The coroutine outlives the call that started it, so `comp` has to stay alive until the frame
// ends.
eng::Routine Boost::ClickRoutine(BoostComp* comp) {
    co_await eng::EndOfFrame{};
    Clear();
    if (GameplayMenu::use) GameplayMenu::use->ClickBoost(*comp);
    // The paddle stays locked for the rest of the frame in which the boost was tapped.
    LockPaddle(false);
    if (Platform::use && Platform::use->touchpad) Platform::use->touchpad->Resume();
}

void Boost::Clear() {
    Active = false;
    GetScene().time.timeScale = 1;
    if (Showing()) FadeOut();
}

void Boost::ClearBoost() {
    if (toFade) toFade->Active = false;
    if (menu) menu->SetActive(false);
}

void Boost::ClearResume() {
    GetScene().time.timeScale = 1;
    LockPaddle(false);
    if (Platform::use && Platform::use->touchpad) Platform::use->touchpad->Resume();
    Active = false;
    ClearBoost();
}

void Boost::FadeAway() {
    if (Showing()) FadeOut();
}

void Boost::Add(int j, BoostType type) {
    for (BoostComp* b : boosts)
        if (type == BoostType::None || b->type == type) b->Adjust(j);
    if (PreGameMenu::use) PreGameMenu::use->Copy();
}

void Boost::Save() {
    // Adjust changes only the count in memory; a new count reaches the profile here.
    for (const BoostComp* b : boosts) GameGPS::SetInt(BoostComp::Key(b->type), b->count);
}

BoostComp* Boost::Find(BoostType type) const {
    for (BoostComp* b : boosts)
        if (b->type == type) return b;
    return nullptr;
}

void Boost::FadeOut() {
    if (!toFade) {
        ClearBoost();
        return;
    }
    // The callback holds `this`, so this component must outlive the fade.
    toFade->Anim(true, [this] { ClearBoost(); });
}
