#include "game/progress/CrystalsAdd.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/ShopTexts.h"
#include "game/services/ADSControl.h"
#include "game/ui/Alert.h"
#include "game/ui/GMEvent.h"
#include "game/ui/MainMenu.h"
#include "game/ui/SoundManager.h"

void CrystalsAdd::Open() {
    if (playADS) playADS->GetObject().SetActive(isOnline && isOnline() && ADSControl::IsReadyRewarded());
    // Heard even while the game's sound is paused.
    SoundManager::Play(clip, true);
    Manager::IsAdvisor = true;
    ShowLeft();
    if (window) window->SetActive(true);
}

void CrystalsAdd::Shop() {
    if (MainMenu::use) MainMenu::use->ClickShop();
    if (window) window->SetActive(false);
}

void CrystalsAdd::Exit() {
    Manager::IsAdvisor = false;
    if (window) window->SetActive(false);
}

void CrystalsAdd::ADS() {
    if (couter <= 0) {
        Alert::Show(ShopTexts::Get("no.ads"), ShopTexts::Get("ok"), false, nullptr, AlertType::blue);
        return;
    }
    ADSControl::ShowRewarded([this] { Rewarded(); }, [this] { RewardedSkip(); });
}

void CrystalsAdd::Rewarded() {
    GameParam::AdjustMoney(Reward);
    GMEvent::Add(std::to_string(Reward), crystalIcon, nullptr, false);
    --couter;
    ShowLeft();
    if (MainMenu::use) MainMenu::use->SwitchLocale();
}

void CrystalsAdd::RewardedSkip() {
    --couter;
    ShowLeft();
}

void CrystalsAdd::ReTimer(int time) {
    // The profile holds the values of the moment the game left (it saves on the way out).
    timer = GameGPS::GetInt(TimerKey, RefillSeconds);
    couter = GameGPS::GetInt(CouterKey, Offers);
    if (couter > 0) return;
    timer -= time > 0 ? time : 0;
    if (timer <= 0) {
        timer = RefillSeconds;
        couter = Offers;
    }
    ShowLeft();
}

void CrystalsAdd::Save() {
    GameGPS::SetInt(CouterKey, couter);
    // Written every time, not only while the offers are used up: a countdown left over from an
    // earlier round must not shorten the next one.
    GameGPS::SetInt(TimerKey, timer);
}

bool CrystalsAdd::Shown() const { return window && window->ActiveInHierarchy(); }

void CrystalsAdd::ShowLeft() {
    if (!left) return;
    left->SetText(couter > 0 ? ShopTexts::Get("crystals.left") + ": " + std::to_string(couter) + " / " +
                                   std::to_string(Offers)
                             : ShopTexts::Get("crystals.wait"));
}
