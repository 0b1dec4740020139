// The free-crystals window through taps: five rewarded adverts of 5 crystals (a skip uses one up
// too), the refusal after them, the refill after 12 hours away, a clock set back, and the
// offers kept across a new launch.
#include <string>

#include "ShopFixture.h"

namespace {

class CrystalsTest : public ShopFixture {
protected:
    eng::TestAdverts& Adverts() { return *test.adverts; }
    void OpenWindow() {
        Crystals().isOnline = [] { return true; };
        Adverts().rewardedReady = {true, false};
        Tap(*parts.shop.crystalsButton);
        ASSERT_TRUE(Crystals().Shown());
        ASSERT_TRUE(Crystals().playADS->GetObject().ActiveSelf()) << "online with an advert ready";
    }
    // The advert button, and the advert watched to its end (or skipped).
    void Watch(bool toTheEnd = true) {
        const size_t shown = Adverts().shown.size();
        Tap(*Crystals().playADS);
        ASSERT_EQ(Adverts().shown.size(), shown + 1) << "no advert shown";
        toTheEnd ? Adverts().Complete() : Adverts().Skip();
        Frames(2);
        if (toTheEnd) {
            ASSERT_NO_FATAL_FAILURE(WaitRewardEvent());
        }
    }
    void UseAll() {
        for (int i = Crystals().couter; i > 0; --i) ASSERT_NO_FATAL_FAILURE(Watch());
    }
};

TEST_F(CrystalsTest, FiveAdvertsThenNoneUntilTwelveHoursAwayHaveRefilledThem) {
    ASSERT_NO_FATAL_FAILURE(StartWithClock());
    SetMoney(10);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    EXPECT_TRUE(Manager::IsAdvisor);
    EXPECT_EQ(Crystals().left->text, "Adverts left: 5 / 5");
    ASSERT_NO_FATAL_FAILURE(Watch());
    EXPECT_EQ(GameParam::Money, 15);
    EXPECT_EQ(parts.mainMenu->moneyCouter->text, "15");
    ASSERT_NO_FATAL_FAILURE(Watch(false));
    EXPECT_EQ(GameParam::Money, 15) << "a skipped advert earns nothing";
    EXPECT_EQ(Crystals().couter, 3) << "but uses its offer up";
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Watch());
    EXPECT_EQ(GameParam::Money, 30);
    EXPECT_EQ(Crystals().couter, 0);
    const size_t shown = Adverts().shown.size();
    Tap(*Crystals().playADS);
    EXPECT_EQ(Adverts().shown.size(), shown) << "the sixth tap shows no advert";
    ASSERT_NO_FATAL_FAILURE(DismissAlert());
    EXPECT_EQ(GameParam::Money, 30);
    Tap(*Crystals().close);
    EXPECT_FALSE(Crystals().Shown());
    EXPECT_FALSE(Manager::IsAdvisor);

    // The time away adds up over the trips; time in the game does not count.
    Away(CrystalsAdd::RefillSeconds - 100);
    EXPECT_EQ(Crystals().couter, 0);
    Frames(600);
    Away(99);
    EXPECT_EQ(Crystals().couter, 0);
    Away(1);
    EXPECT_EQ(Crystals().couter, CrystalsAdd::Offers);

    // A second round takes the whole 12 hours again, not what was left over from the first, also
    // after a trip away while offers were left.
    Away(60);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(UseAll());
    Away(CrystalsAdd::RefillSeconds - 1);
    EXPECT_EQ(Crystals().couter, 0);
    Away(1);
    EXPECT_EQ(Crystals().couter, CrystalsAdd::Offers);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CrystalsTest, AClockSetBackGivesNothingBackAndHoldsTheOffersNoLongerThanTwelveHoursAway) {
    ASSERT_NO_FATAL_FAILURE(StartWithClock());
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(UseAll());
    Away(-30 * 24 * 3600);  // a month back
    EXPECT_EQ(Crystals().couter, 0);
    Away(3600);
    Away(-3600);
    EXPECT_EQ(Crystals().couter, 0) << "forth and back again is not time away";
    Away(CrystalsAdd::RefillSeconds - 3600);
    EXPECT_EQ(Crystals().couter, CrystalsAdd::Offers) << "12 hours away counted from the clock's new time";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CrystalsTest, TheOffersAndTheCountdownAreKeptAcrossANewLaunch) {
    ASSERT_NO_FATAL_FAILURE(StartWithClock());
    SetMoney(0);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Watch());
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Crystals().couter, 2);
    EXPECT_EQ(GameParam::Money, 15);

    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(UseAll());
    // Closed for 5 hours, then 7 more: the time away before a launch counts as well.
    ASSERT_NO_FATAL_FAILURE(Restart(5 * 3600));
    EXPECT_EQ(Crystals().couter, 0);
    ASSERT_NO_FATAL_FAILURE(Restart(7 * 3600 - 1));
    EXPECT_EQ(Crystals().couter, 0);
    ASSERT_NO_FATAL_FAILURE(Restart(1));
    EXPECT_EQ(Crystals().couter, CrystalsAdd::Offers);
    EXPECT_EQ(GameParam::Money, 25);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
