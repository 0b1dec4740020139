// The crystal economy counts its journal tasks: a shop purchase (14), each upgrade bought (6),
// and every upgrade at its top (19), worked by taps in the real game.
#include <gtest/gtest.h>

#include "../shop/ShopFixture.h"
#include "game/progress/Journal.h"
#include "game/progress/JournalComp.h"

namespace {

// Buys through taps and reads the journal's counters back with Task, which takes the number
// straight from the row at that index. The boost purchase is finished first, with its reward event
// waited out and its category closed, before the upgrade rows are opened and bought out one after
// another.
class JournalShopTest : public ShopFixture {
protected:
    int Task(int i) const { return parts.journal.journal->comps[static_cast<size_t>(i)]->value; }
};

TEST_F(JournalShopTest, PurchasesCountTheirTasks) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetMoney(GameParam::MaxMoney);
    Tap(*parts.mainMenu->shop);
    ShopCustom& laser = Offer(BoostType::Laser);
    Tap(*laser.next);
    Tap(*laser.next);
    Tap(*laser.buy);
    EXPECT_EQ(Task(14), 1) << "three boosts in one purchase count once";
    ASSERT_NO_FATAL_FAILURE(WaitRewardEvent());
    CloseCategory();

    ASSERT_NO_FATAL_FAILURE(OpenUpgrades());
    int bought = 0;
    for (UpgradeBlock* row : Upgrades().blocks) {
        const int levels = Upgrades().setups.Find(row->ID)->MaxLevel();
        // One tap buys one level, so MaxLevel taps bring the row to its top.
        for (int i = 0; i < levels; ++i) Tap(*row->buy);
        bought += levels;
        if (!Upgrades().AllAtTop()) {
            EXPECT_EQ(Task(19), 0) << row->ID;
        }
    }
    ASSERT_TRUE(Upgrades().AllAtTop());
    // A counter stops at its target: 30 levels bought against a target of 20 would read 20.
    EXPECT_EQ(Task(6), std::min(bought, parts.journal.journal->Target(6)));
    EXPECT_EQ(Task(19), 1) << "reached with the last level of the last row";
    Upgrades().CheckPrice();
    EXPECT_EQ(Task(19), 1) << "and stays at its target";
}

}  // namespace
