/*
 * Runs the prize wheel as a small state machine driven by two clocks. The one-second tick and the
 * time away lower a countdown that makes a spin available; the frame step turns the wheel, spots
 * the moment it comes to rest and pays out the sector under the pointer. A payout closes the offer
 * and restarts the countdown, while the window may still give one more turn for an advert. Init
 * must run first, since it sets the shared instance that the advert callbacks look up.
 */
#include "game/progress/Roulette.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GM.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/play/Boost.h"
#include "game/progress/GameGPS.h"
#include "game/services/ADSControl.h"
#include "game/ui/GMEvent.h"
#include "game/ui/Localization.h"
#include "game/ui/MainMenu.h"
#include "game/ui/SoundManager.h"

namespace {

// Below an hour "mm:ss", from an hour on "hh:mm".
std::string TimeText(int seconds) {
    return seconds < 3600 ? GM::TimeMinutes(seconds) : GM::TimeHours(seconds);
}

// A triangle wave from 0 to 1 and back every two units: 0.25 gives 0.25, 1.25 gives 0.75.
float PingPong(double t) {
    const double x = std::fmod(t, 2.0);
    return static_cast<float>(x > 1 ? 2 - x : x);
}

}  // namespace

void Roulette::Init() {
    use = this;
    // Only the countdown is stored, not `active`: a waiting spin is kept as 0, and the next count
    // makes it available again.
    timer = GameGPS::GetInt(Key, 0);
    if (obj) obj->SetActive(false);
    if (ico) ico->interactable = active;
    if (txtBG) txtBG->SetActive(active);
}

void Roulette::TimeCount() { Count(1); }

// A negative absence, as after a clock set back, counts as zero seconds, so the countdown cannot
// grow.
void Roulette::ReTimer(int time) { Count(time > 0 ? time : 0); }

void Roulette::SaveTime() { GameGPS::SetInt(Key, timer); }

void Roulette::Count(int d) {
    if (active) return;
    timer -= d;
    if (timer <= 0) {
        active = true;
        timer = 0;
        if (ico) ico->interactable = true;
        if (txtBG) txtBG->SetActive(true);
        if (timeUI) timeUI->SetText(Localization::Get(RouletteTexts::Start));
        return;
    }
    if (timeUI) timeUI->SetText(TimeText(timer));
}

void Roulette::Open() {
    if (!active) return;
    if (ads) ads->SetActive(false);
    rBody.SetAngularVelocity(0);
    rBody.SetAngle(static_cast<float>(GetScene().random.Rotation()));
    if (ring) ring->localRotation = rBody.Angle();
    Manager::IsAdvisor = true;
    check = false;
    doADS = false;
    if (prize) prize->GetObject().SetActive(false);
    if (prizeIcon) prizeIcon->GetObject().SetActive(false);
    if (MainMenu::use) MainMenu::use->PlayMenuOpen();
    if (obj) obj->SetActive(true);
    Finish();
}

// Leaves `doADS` alone, so an advert already offered is not offered again until the window is
// reopened.
void Roulette::Finish() {
    last.reset();
    captionTimer_ = -1;
    startNext_ = true;
    spin = false;
    if (button) button->interactable = true;
    if (btTime) btTime->SetText(Localization::Get(RouletteTexts::Spin));
    rBody.SetAngularDrag(0);
}

void Roulette::ClickButton() { startNext_ ? GetStart() : GetStop(); }

void Roulette::GetStart() { StartSpin(speed); }

void Roulette::StartSpin(float torque) {
    if (!startNext_ || spin) return;
    timeout = GetScene().random.Range(min, max);
    startNext_ = false;
    if (btTime) btTime->SetText(Localization::Get(RouletteTexts::Stop));
    rBody.AddTorque(torque);
}

void Roulette::GetStop() {
    timeout = GetScene().random.Range(StopMin, StopMax);
    if (button) button->interactable = false;
}

void Roulette::Flick(float degreesPerSecond) {
    if (!Shown() || !startNext_ || spin || std::fabs(degreesPerSecond) < FlickMin) return;
    // As SPIN, with the torque following the finger: its direction, and its strength within
    // half and one and a half times the button's.
    const float standard =
        std::fabs(speed) * WheelBody::Step / rBody.inertia * 180 / std::numbers::pi_v<float>;
    // `standard` is the speed that one step of the button's torque gives. If that were 400 degrees
    // a second, a flick at 120 gives 0.3, raised to 0.5, and one at 800 gives 2, cut to 1.5: with
    // a `speed` of -200 the torque's size runs from 100 to 300.
    float scale = standard > 0 ? std::fabs(degreesPerSecond) / standard : 1;
    scale = scale < 0.5f ? 0.5f : scale > 1.5f ? 1.5f : scale;
    StartSpin(std::fabs(speed) * scale * (degreesPerSecond < 0 ? -1.0f : 1.0f));
}

void Roulette::ADS() {
    ADSControl::ShowRewarded(
        [] {
            if (use) use->Finish();
        },
        [] {
            if (use) use->Skip();
        });
    if (ads) ads->SetActive(false);
}

void Roulette::Skip() {}

void Roulette::Exit() {
    rBody.SetAngularVelocity(0);
    Manager::IsAdvisor = false;
    if (obj) obj->SetActive(false);
}

bool Roulette::Shown() const { return obj && obj->ActiveSelf(); }

void Roulette::MyUpdate() {
    const eng::Time& time = GetScene().time;
    if (txtBG && txtBG->ActiveSelf() && txtIMG) txtIMG->color.a = PingPong(time.unscaledTime);
    if (!Shown()) return;
    // The wheel turns on real time, as the windows over the menus do.
    rBody.Advance(time.unscaledDeltaTime);
    if (ring) ring->localRotation = rBody.Angle();
    // The caption follows the countdown; a text is made only when the second changes.
    if (spin && btTime && captionTimer_ != timer) {
        captionTimer_ = timer;
        btTime->SetText(TimeText(timer));
    }
    // Asked every frame once the prize is granted, until an advert is ready; `doADS` then stops
    // the asking.
    if (isOnline && !doADS && spin && isOnline()) {
        doADS = ADSControl::IsReadyRewarded();
        if (ads) ads->SetActive(doADS);
    }
    // Stop detection.
    if (check || rBody.Turning()) {
        check = true;
        if (!rBody.Turning())
            Get();
        else
            WheelColor(true);
    }
    // Braking.
    if (timeout > 0) {
        timeout -= time.unscaledDeltaTime;
        if (timeout < 0) {
            timeout = 0;
            rBody.SetAngularDrag(damp);
        }
    }
}

// The index picks the kind of prize and the store its amount, so `stores` must keep the order of
// the sectors. The final angle is read again without a tick.
void Roulette::Get() {
    WheelColor(false);
    for (size_t i = 0; i < stores.size() && i < Sectors; ++i)
        if (color && stores[i].color == *color) Grant(stores[i], PrizeOf(static_cast<int>(i)));
    spin = true;
    if (button) button->interactable = false;
    check = false;
    active = false;
    timer = Period;
    if (txtBG) txtBG->SetActive(false);
    if (ico) ico->interactable = false;
    if (timeUI) timeUI->SetText(TimeText(timer));
}

void Roulette::Grant(const StoreRoulette& store, BoostType type) {
    if (type == BoostType::None) {
        GameParam::AdjustMoney(store.value);
        if (MainMenu::use) MainMenu::use->SwitchLocale();
    } else if (Boost::use) {
        Boost::use->Add(store.value, type);
    }
    eng::Log::Info("Roulette: +" + std::to_string(store.value) + " " +
                   (type == BoostType::None
                        ? std::string("crystals")
                        : std::string(EnumNames<BoostType>::names[static_cast<size_t>(type)])));
    // The reward event shows the prize; the window keeps it in sight after the event.
    GMEvent::Add(std::to_string(store.value), type == BoostType::None ? crystalIcon : store.icon, {}, false);
    if (prize) {
        prize->SetText("+" + std::to_string(store.value));
        prize->GetObject().SetActive(true);
    }
    if (prizeIcon) {
        prizeIcon->sprite = type == BoostType::None ? crystalIcon : store.icon;
        prizeIcon->GetObject().SetActive(true);
    }
    SoundManager::Play(prizeClip);
}

// A tick sounds when the colour differs from `last`; asking without sound leaves `last` untouched.
void Roulette::WheelColor(bool clip) {
    const int sector = SectorUnder(rBody.Angle());
    if (sector < static_cast<int>(stores.size())) color = stores[static_cast<size_t>(sector)].color;
    if (!color || color == last || !clip) return;
    for (const StoreRoulette& s : stores) {
        if (s.color != *color || clips.empty()) continue;
        SoundManager::Play(
            clips[static_cast<size_t>(GetScene().random.Range(0, static_cast<int>(clips.size())))]);
    }
    last = color;
}

// With 8 sectors each is 45 degrees wide, and adding half a width centres sector 0 on the top.
// Angle 0 gives 22.5 and sector 0; angle 90 gives -67.5, then 292.5, and 292.5 / 45 = 6.5 is
// sector 6.
int Roulette::SectorUnder(float wheelAngle, int sectors) {
    const float width = 360.0f / static_cast<float>(sectors);
    // The pointer, in the wheel's own angles.
    float local = std::fmod(-wheelAngle + width / 2, 360.0f);
    if (local < 0) local += 360;
    const int i = static_cast<int>(local / width);
    // A tiny negative angle plus 360 can round to 360 itself, which would index one past the last
    // sector.
    return i < sectors ? i : 0;
}

BoostType Roulette::PrizeOf(int sector) {
    switch (sector) {
        case 1:
            return BoostType::Medkit;
        case 3:
            return BoostType::PlayerShild;
        case 5:
            return BoostType::BallShild;
        case 7:
            return BoostType::Laser;
        default:
            return BoostType::None;
    }
}
