// The crystal shop, tapped as a player would: the quantity chooser, a purchase of n boosts, the
// refusals, and the way in from the pre-level window's boost slots.
#include <string>

#include "ShopFixture.h"
#include "engine/ui/Image.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/progress/Journal.h"
#include "game/progress/JournalComp.h"
#include "game/progress/LocationManager.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/PreGameMenuComp.h"

namespace {

using ShopTest = ShopFixture;

TEST_F(ShopTest, APurchaseOfNBoostsTakesNTimesThePriceAddsNAndIsSavedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetMoney(200);
    Tap(*parts.mainMenu->shop);
    ASSERT_EQ(parts.menuCat->Shown(), "Shop");
    EXPECT_TRUE(Manager::IsAdvisor);
    ShopCustom& laser = Offer(BoostType::Laser);
    const int stack = Stack(BoostType::Laser);
    EXPECT_EQ(stack, BoostComp::DefaultCount);
    EXPECT_EQ(laser.owned->text, "Owned: 3");
    EXPECT_EQ(laser.buyText->text, std::to_string(laser.price));
    Tap(*laser.next);
    Tap(*laser.next);
    EXPECT_EQ(laser.counter->text, "3");
    EXPECT_EQ(laser.buyText->text, std::to_string(3 * laser.price));
    Tap(*laser.buy);
    EXPECT_TRUE(GMEvent::use->comp->Showing()) << "the reward event shows the boosts bought";
    ASSERT_NO_FATAL_FAILURE(WaitRewardEvent());
    EXPECT_EQ(GameParam::Money, 200 - 3 * laser.price);
    EXPECT_EQ(Stack(BoostType::Laser), stack + 3);
    EXPECT_EQ(Stack(BoostType::Medkit), BoostComp::DefaultCount) << "only the laser's stack";
    EXPECT_EQ(laser.owned->text, "Owned: 6");
    EXPECT_EQ(TheShop().money->text, std::to_string(GameParam::Money));
    EXPECT_EQ(laser.counter->text, "3") << "the quantity stays as chosen";
    EXPECT_EQ(Journal::use->comps[14]->value, 1) << "the journal counts the purchase once";
    // Saved for real: the stored profile has the stack and the crystals.
    GameGPS::SetInt("Boost_Laser", 0);
    GameGPS::LoadBinary();
    EXPECT_EQ(GameGPS::GetInt("Boost_Laser", 0), stack + 3);
    EXPECT_EQ(GameGPS::GetInt("Money", 0), 200 - 3 * laser.price);
    CloseCategory();
    EXPECT_FALSE(Manager::IsAdvisor);
    EXPECT_EQ(parts.mainMenu->moneyCouter->text, std::to_string(GameParam::Money));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShopTest, TheQuantityRunsFromOneToTenAndAnOfferIsRefusedThatCannotBePaidOrKept) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShopCustom& shield = Offer(BoostType::BallShild);
    SetMoney(5 * shield.price - 1);
    Tap(*parts.mainMenu->shop);
    EXPECT_FALSE(shield.prev->interactable);
    EXPECT_TRUE(shield.next->interactable);
    for (int i = 0; i < 12; ++i) Tap(*shield.next);
    EXPECT_EQ(shield.count, ShopCustom::MaxCount);
    EXPECT_FALSE(shield.next->interactable);
    EXPECT_TRUE(shield.prev->interactable);
    for (int i = 0; i < 12; ++i) Tap(*shield.prev);
    EXPECT_EQ(shield.count, 1);
    EXPECT_FALSE(shield.prev->interactable);

    // One crystal short of five.
    for (int i = 0; i < 4; ++i) Tap(*shield.next);
    EXPECT_EQ(shield.buyText->color, TheShop().cancel);
    Tap(*shield.buy);
    ASSERT_NO_FATAL_FAILURE(DismissAlert());
    EXPECT_EQ(GameParam::Money, 5 * shield.price - 1);
    EXPECT_EQ(Stack(BoostType::BallShild), BoostComp::DefaultCount);
    Tap(*shield.prev);
    EXPECT_EQ(shield.buyText->color, TheShop().normal);

    // A stack near its limit: crystals for boosts it could not hold are not taken.
    SetMoney(GameParam::MaxMoney);
    Boost::use->Add(BoostComp::MaxCount - 5 - Stack(BoostType::BallShild), BoostType::BallShild);
    for (int i = 0; i < 2; ++i) Tap(*shield.next);  // six
    EXPECT_EQ(shield.buyText->color, TheShop().cancel);
    Tap(*shield.buy);
    ASSERT_NO_FATAL_FAILURE(DismissAlert());
    EXPECT_EQ(GameParam::Money, GameParam::MaxMoney);
    EXPECT_EQ(Stack(BoostType::BallShild), BoostComp::MaxCount - 5);
    Tap(*shield.prev);  // five fit
    Tap(*shield.buy);
    EXPECT_EQ(Stack(BoostType::BallShild), BoostComp::MaxCount);
    EXPECT_EQ(GameParam::Money, GameParam::MaxMoney - 5 * shield.price);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The pre-level window shows the stacks; a tap on a slot opens the shop in its place and the
// window comes back with the new counts when the shop closes, over the map and over a won level.
TEST_F(ShopTest, ABoostSlotOfThePreLevelWindowOpensTheShopAndTheWindowComesBackWithTheNewCount) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteLevel(1, {"block_red"});
    SetMoney(500);
    PreGameMenu& pre = *parts.preGame;
    ASSERT_EQ(pre.comps.size(), 4u);
    Tap(*Locations().locations[0].coll);
    Tap(*Locations().comps[0]->button);
    ASSERT_TRUE(pre.Shown());
    for (size_t i = 0; i < pre.comps.size(); ++i) {
        const BoostComp& stack = *Boost::use->boosts[i];
        EXPECT_EQ(pre.comps[i]->type, stack.type);
        EXPECT_EQ(pre.comps[i]->counter->text, std::to_string(stack.count));
        EXPECT_EQ(pre.comps[i]->ico->sprite, stack.icon->sprite);
    }
    PreGameMenuComp& medkit = *pre.comps[3];
    ASSERT_EQ(medkit.type, BoostType::Medkit);

    struct Case {
        const char* from;
        bool mainShown;  // the map under the window
    };
    for (const Case& c : {Case{"the map", true}, Case{"the win screen", false}}) {
        SCOPED_TRACE(c.from);
        ASSERT_TRUE(pre.Shown());
        EXPECT_EQ(parts.mainScreen->ActiveSelf(), c.mainShown);
        const int before = Stack(BoostType::Medkit);
        Tap(*medkit.button);
        EXPECT_FALSE(pre.Shown());
        ASSERT_EQ(parts.menuCat->Shown(), "Shop");
        EXPECT_TRUE(parts.mainScreen->ActiveSelf()) << "the shop's frame is on the main screen";
        Tap(*Offer(BoostType::Medkit).buy);
        ASSERT_NO_FATAL_FAILURE(WaitRewardEvent());
        EXPECT_EQ(Stack(BoostType::Medkit), before + 1);
        CloseCategory();
        EXPECT_TRUE(pre.Shown());
        EXPECT_TRUE(Manager::IsAdvisor) << "the window is modal again";
        EXPECT_EQ(parts.mainScreen->ActiveSelf(), c.mainShown);
        EXPECT_EQ(medkit.counter->text, std::to_string(before + 1));
        if (!c.mainShown) break;
        // Into the level and won: NEXT's window lies over the board.
        Tap(*pre.play);
        ASSERT_TRUE(RunUntil([&] { return manager->_load && !manager->startTimer->Showing(); }, 600))
            << Log();
        manager->Cell(0, 0)->comp->DestroyBlock();
        ASSERT_TRUE(RunUntil([&] { return parts.win->Shown() && !parts.win->Opening(); }, 60 * 8))
            << "no win screen";
        Tap(*parts.win->buttons[1]);  // REPLAY
    }

    // Boosts added elsewhere show in the open window at once.
    Boost::use->Add(2, BoostType::Medkit);
    EXPECT_EQ(medkit.counter->text, std::to_string(Stack(BoostType::Medkit)));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
