#pragma once
// The real game headless, for the crystal economy: the upgrade screen, the shop and the free
// crystals, worked by taps. The wall clock is the test's own from the first frame, and a restart
// builds the game again on the same data folder, as a new launch would.
#include <ctime>
#include <memory>

#include "engine/io/Preferences.h"
#include "engine/services/TestAdverts.h"
#include "engine/ui/Text.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/progress/CrystalsAdd.h"
#include "game/progress/GameGPS.h"
#include "game/progress/LocationComp.h"
#include "game/progress/LocationManager.h"
#include "game/progress/Shop.h"
#include "game/progress/ShopCustom.h"
#include "game/progress/UpgradeBlock.h"
#include "game/progress/UpgradeManager.h"
#include "game/ui/Alert.h"
#include "game/ui/GMEvent.h"
#include "game/ui/GMEventComp.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameMessageComp.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/MenuHeader.h"
#include "tests/game/flow/PlayFixture.h"

class ShopFixture : public PlayFixture {
protected:
    std::time_t clock = 1'750'000'000;

    void StartWithClock() {
        game.choices.wallClock = [this] { return clock; };
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // Saves as the app does on its way out, then a new launch on the same data `closedFor`
    // seconds later.
    void Restart(std::time_t closedFor = 0) {
        manager->Save();
        game.Drop();
        clock += closedFor;
        prefs = std::make_unique<eng::Preferences>(storage->PreferencesFile());
        ASSERT_NO_FATAL_FAILURE(StartWithClock());
    }
    // The app goes to the background for `seconds` and comes back.
    void Away(std::time_t seconds) {
        applicationPause.Invoke(true);
        clock += seconds;
        applicationPause.Invoke(false);
    }
    void SetMoney(int money) {
        GameParam::Money = money;
        parts.mainMenu->SwitchLocale();
    }

    UpgradeManager& Upgrades() const { return *parts.upgrades; }
    UpgradeBlock& Row(const char* id) const {
        for (UpgradeBlock* b : Upgrades().blocks)
            if (b->ID == id) return *b;
        ADD_FAILURE() << "no upgrade row " << id;
        return *Upgrades().blocks.front();
    }
    Shop& TheShop() const { return *parts.shop.shop; }
    ShopCustom& Offer(BoostType type) const {
        for (ShopCustom* c : TheShop().customs)
            if (c->type == type) return *c;
        ADD_FAILURE() << "no offer for boost " << static_cast<int>(type);
        return *TheShop().customs.front();
    }
    int Stack(BoostType type) const { return Boost::use->Find(type)->count; }
    CrystalsAdd& Crystals() const { return *parts.shop.crystalsAdd; }
    void CloseCategory() { Tap(*parts.menuCat->header->exit_); }
    // The reward event closes by itself; taps wait for it.
    void WaitRewardEvent() {
        ASSERT_TRUE(RunUntil([] { return !GMEvent::use->comp->Showing(); }, 600)) << "the reward event stays";
    }
    // The upgrade screen opens with its explanation on a first visit: read to its end.
    void OpenUpgrades() {
        Tap(*parts.mainMenu->upgrade);
        for (int i = 0; i < 10 && GameMessage::use->comp->Showing(); ++i) {
            GameMessage::use->comp->Click();
            Frames(30);
        }
        ASSERT_FALSE(GameMessage::use->comp->Showing()) << "the message stays";
    }
    // A refusal's alert is up; its button closes it.
    void DismissAlert() {
        ASSERT_TRUE(Alert::use->Shown()) << "no alert";
        Alert::use->Click();
    }
    LocationManager& Locations() const { return *parts.locations; }
};
