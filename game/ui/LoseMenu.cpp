/*
 * Stops play when a level is lost and offers the ways on. Open freezes time and audio and sets
 * `ball`, which later decides what ADSReward gives back. Buy and the advert both lead to
 * ADSReward, which prepares the paddle and the countdown and closes the window through Exit;
 * GiveUp goes to the map instead. The price and the advert count carry over from one opening to
 * the next until NewGame resets them.
 */
#include "game/ui/LoseMenu.h"

#include <cstdio>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/Platform.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"
#include "game/services/ADSControl.h"
#include "game/ui/Localization.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/SoundManager.h"

namespace {

const eng::Color Red = eng::Color::Hex(0xFF4A4A);

std::string HexOf(eng::Color c) {
    // Clamped, then rounded to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, printed as 80. Six
    // digits and the terminator take 7 of the 8 characters.
    auto byte = [](float v) { return static_cast<unsigned>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

}  // namespace

void LoseMenu::Open(bool isBall) {
    eng::Scene& scene = GetScene();
    auto* audio = scene.GetSystem<eng::AudioSystem>();
    if (audio) audio->SetPaused(true);
    ball = isBall;
    const bool affordable = GameParam::Money >= money;
    if (buyTitle) {
        buyTitle->SetText(std::to_string(money));
        buyTitle->color = affordable ? eng::Color::White() : Red;
    }
    // Too few crystals leave the button visible but dead; the price limit further down hides it:
    // 90 is still sold, 95 is not.
    if (buy) buy->interactable = affordable;
    // `isOnline` may be empty, so it is tested before it is called.
    if (ads)
        ads->GetObject().SetActive(isOnline && isOnline() && ad < MaxAdContinues &&
                                   ADSControl::IsReadyRewarded());
    scene.time.timeScale = 0;
    SoundManager::Play(clip, true);
    if (buy) buy->GetObject().SetActive(money < LastPrice);
    Manager::InGame = false;
    if (title) title->SetText(Localization::Get(isBall ? "lose.part.balls.title" : "lose.part.energy.title"));
    if (content)
        content->SetText(Localization::Get(isBall ? "lose.part.balls" : "lose.part.energy") + " <color=#" +
                         HexOf(color) + (isBall ? ">2 " : ">5 ") +
                         Localization::Get(isBall ? "ball.part" : "hp") +
                         (isBall ? "</color>" : ".</color>"));
    if (menu) menu->SetActive(true);
    if (!Manager::DevMode) {
        // Called on each opening outside DevMode, so a second loss after a continue is booked as
        // well.
        if (LocationManager::use) LocationManager::use->AddLose();
        Manager::ReportEvent("Lose", PreGameMenu::LevelName(Manager::PlayedLoc, Manager::PlayedLvl));
    }
}

void LoseMenu::Buy() {
    if (GameParam::Money < money) return;  // the button is off then; a scripted tap buys nothing either
    const int price = money;
    // Also closes the window, through Exit. A bought continue leaves the advert count as it is.
    ADSReward();
    GameParam::AdjustMoney(-price);
    money += PriceStep;
}

void LoseMenu::ADS() {
    if (ad >= MaxAdContinues) return;  // the button is gone then; a scripted tap earns nothing either
    // Counted before the advert is shown, so a skipped one is used up as well.
    ++ad;
    if (ad >= MaxAdContinues && ads) ads->GetObject().SetActive(false);  // no dead button after a skip
    ADSControl::ShowRewarded([this] { ADSReward(); });
}

void LoseMenu::ADSReward() {
    if (ball)
        GameParam::SetupLife(1);
    else
        GameParam::AdjustHP(5);
    if (Platform::use) Platform::use->ResetPlatform();
    if (Manager::use) {
        // Emptied before the countdown opens, so no earlier level-start action is set by then.
        Manager::use->toLevelStart = nullptr;
        if (Manager::use->startTimer) Manager::use->startTimer->Open();
    }
    if (Journal::use) Journal::use->Add(13);
    Exit();
}

void LoseMenu::GiveUp() {
    // Open set the scale to 0; without this, scaled time would stand still on the map.
    GetScene().time.timeScale = 1;
    if (Manager::use) Manager::use->ToMain();
    Exit();
}

void LoseMenu::Exit() {
    Manager::Lose = false;
    if (menu) menu->SetActive(false);
}

void LoseMenu::NewGame() {
    money = StartPrice;
    ad = 0;
}

bool LoseMenu::Shown() const { return menu && menu->ActiveSelf(); }
