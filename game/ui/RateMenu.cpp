/*
 * Open shows the window and raises Manager::IsAdvisor. Both answers pass through NoMarket, which
 * lowers that flag and stores -1, a count for which Due is false.
 */
#include "game/ui/RateMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Preferences.h"
#include "engine/services/UrlOpener.h"
#include "game/core/Manager.h"

void RateMenu::Init() { use = this; }

void RateMenu::Open() {
    if (menu) menu->SetActive(true);
    Manager::IsAdvisor = true;
}

void RateMenu::ToMarket() {
    // Runs first, so the window closes and the answer is kept even when the store page fails to
    // open.
    NoMarket();
    if (!urlOpener || !urlOpener->OpenStorePage(appIdentifier))
        eng::Log::Warning("RateMenu: the store page could not be opened");
}

void RateMenu::NoMarket() {
    if (menu) menu->SetActive(false);
    Manager::IsAdvisor = false;
    Manager::rateCounter = -1;
    if (preferences) {
        preferences->SetInt("Rate", -1);
        preferences->Flush();
    }
}

bool RateMenu::Shown() const { return menu && menu->ActiveSelf(); }
