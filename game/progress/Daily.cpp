/*
 * Offers one day's crystals at a time and holds back the next box until a countdown reaches zero.
 * Init must run before Setup, which tests the timer that Init loads. Click pays the box and
 * restarts the countdown, ReTimer lowers it in memory, and Save puts it into the live profile.
 */
#include "game/progress/Daily.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/progress/DailyComp.h"
#include "game/progress/GameGPS.h"
#include "game/ui/GMEvent.h"
#include "game/ui/MainMenu.h"
#include "game/ui/SoundManager.h"

void Daily::Init() {
    use = this;
    timer = GameGPS::GetInt(TimeKey, 0);
    if (obj) obj->SetActive(false);
}

void Daily::Setup() {
    day = GameGPS::GetInt(DayKey, 0);
    // The stored day is a zero-based index, so 7 means the calendar is used up; the size test
    // keeps comps[day] in range.
    if (day < 0 || day >= Days || day >= static_cast<int>(comps.size()) || timer != 0) return;
    // Every box is marked taken first, then the rest are overwritten: with day 2, boxes 0 and 1
    // stay taken, 2 opens and 3 to 6 lock.
    for (DailyComp* c : comps) c->Complete();
    comps[static_cast<size_t>(day)]->Active();
    for (size_t i = static_cast<size_t>(day) + 1; i < comps.size(); ++i) comps[i]->Next();
    claimed_ = false;
    Manager::IsAdvisor = true;
    if (MainMenu::use) MainMenu::use->PlayMenuOpen();
    if (obj) obj->SetActive(true);
    StopRoutine(animate_);
    animate_ = StartRoutine(Animate(comps[static_cast<size_t>(day)]));
    // The day counts as used once it is offered.
    GameGPS::SetInt(DayKey, day + 1);
    eng::Log::Info("Daily: day " + std::to_string(day + 1) + " offered");
}

void Daily::Click(DailyComp& comp) {
    if (claimed_ || !Shown()) return;  // one claim a day
    claimed_ = true;
    timer = Period;
    GameGPS::SetInt(TimeKey, Period);
    GameParam::AdjustMoney(comp.count);
    if (MainMenu::use) MainMenu::use->SwitchLocale();
    eng::Log::Info("Daily: +" + std::to_string(comp.count) + " crystals");
    SoundManager::Play(claimClip);
    // The reward event shows the crystals, then the calendar closes.
    StopRoutine(animate_);
    animate_ = 0;
    comp.Complete();
    eng::Ref<Daily> self(this);
    GMEvent::Add(
        std::to_string(comp.count), crystalIcon,
        [self] {
            if (self) self->Exit();
        },
        false);
}

void Daily::Exit() {
    StopRoutine(animate_);
    animate_ = 0;
    Manager::IsAdvisor = false;
    if (obj) obj->SetActive(false);
}

void Daily::ReTimer(int time) {
    timer -= time > 0 ? time : 0;
    // Setup tests for exactly 0, so 5000 seconds away with 3600 left must end at 0, not at -1400.
    if (timer < 0) timer = 0;
}

void Daily::Save() { GameGPS::SetInt(TimeKey, timer); }

bool Daily::Shown() const { return obj && obj->ActiveSelf(); }

// Has no end of its own: it runs until Click, Exit or a new Setup stops it.
eng::Routine Daily::Animate(DailyComp* comp) {
    for (;;) {
        comp->MyUpdate();
        co_await eng::NextFrame{};
    }
}
