#include "game/ui/PreGameMenu.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BossType.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/progress/GameGPS.h"
#include "game/progress/LocationManager.h"
#include "game/progress/Shop.h"
#include "game/services/ADSControl.h"
#include "game/ui/Background.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/PreGameMenuComp.h"
#include "game/ui/WinMenu.h"

std::string PreGameMenu::LevelName(int loc, int lvl) {
    return std::to_string(lvl + (loc - 1) * LocationManager::LevelsPerLocation);
}

void PreGameMenu::Init() {
    use = this;
    ad_Couter = GameGPS::GetInt("ad_Couter", 0);
    if (menu) menu->SetActive(false);
}

void PreGameMenu::Open(int loc, int lvl, bool bg) {
    if (MainMenu::use) MainMenu::use->PlayMenuOpen();
    if (fon) fon->SetActive(bg);
    Manager::IsAdvisor = true;
    locID = loc;
    lvlID = lvl;
    const int v = LocationManager::use ? LocationManager::use->Value(loc, lvl) : Location::NeverPlayed;
    levelName = LevelName(loc, lvl);
    const std::string text = Localization::Get("level") + " " + levelName;
    if (level) level->SetText(text);
    if (gameplay) gameplay->SetTitle(text);
    if (winMenu) winMenu->SetTitle(text);
    Manager::Stars(stars, v);
    if (playADS) playADS->GetObject().SetActive(isOnline && isOnline() && ADSControl::IsReadyRewarded());
    Copy();
    if (menu) menu->SetActive(true);
}

void PreGameMenu::Copy() {
    if (!boost) return;
    for (size_t i = 0; i < comps.size() && i < boost->boosts.size(); ++i) {
        const BoostComp& stack = *boost->boosts[i];
        PreGameMenuComp& slot = *comps[i];
        if (slot.ico && stack.icon) slot.ico->sprite = stack.icon->sprite;
        if (slot.counter) slot.counter->SetText(std::to_string(stack.count));
        slot.type = stack.type;
    }
}

void PreGameMenu::Click(PreGameMenuComp&) {
    if (!Shop::use) return;
    ADSControl::HideBanner();
    // The shop is a panel of the main screen: over a finished level (the window came from the
    // win screen) that screen is brought up under it for as long as the shop is open.
    const bool addMain = mainScreen && !mainScreen->ActiveSelf();
    if (addMain) MenuManager::ActiveMenuAdd("Main");
    if (menu) menu->SetActive(false);
    Shop::use->OpenFrom([this, addMain] {
        if (addMain) MenuManager::RemoveMenu("Main");
        Manager::IsAdvisor = true;
        Copy();
        if (menu) menu->SetActive(true);
    });
}

void PreGameMenu::Play() {
    // An interstitial at the third start after the last one at the earliest; while none is ready
    // the count goes on and the next start with one ready shows it.
    ADSControl::HideBanner();
    ++ad_Couter;
    if (ad_Couter < StartsPerInterstitial || !ADSControl::IsInterstitialAdReady()) {
        PlayLevel();
        return;
    }
    ADSControl::ShowInterstitial([] {
        if (use) use->PlayLevel();
        ad_Couter = 0;
    });
}

void PreGameMenu::PlayLevel() {
    if (toGame && Background::use) Background::use->Fader(BackgroundType::Gameplay);
    toGame = false;
    const bool loaded = Manager::use && Manager::use->Load(lvlID, locID);
    Exit();
    if (!loaded) return;
    // A boss is introduced before its fight; the first levels teach the game once.
    if (lvlID == LocationManager::LevelsPerLocation && Manager::use->GetBossType(locID))
        GameMessage::BossIntro(static_cast<int>(*Manager::use->GetBossType(locID)));
    else
        GameMessage::Tutorial(locID, lvlID);
}

void PreGameMenu::PlayADS() {
    ADSControl::ShowRewarded(
        [] {
            if (use) use->PlayRewarded();
        },
        [] {
            if (use) use->PlayLevel();
        });
}

void PreGameMenu::PlayRewarded() {
    PlayLevel();  // the level's reset sets the lives; the extra one comes after it
    GameParam::AdjustLife(1);
}

void PreGameMenu::Exit() {
    // Opened from the win screen: the level is over, closing the window leads back to the map.
    if (toGame) {
        if (Background::use) Background::use->Fader(BackgroundType::Gameplay);
        if (Manager::use) Manager::use->ToMain();
    }
    ADSControl::HideBanner();
    toGame = false;
    if (menu) menu->SetActive(false);
    Manager::IsAdvisor = false;
}

bool PreGameMenu::Shown() const { return menu && menu->ActiveSelf(); }
