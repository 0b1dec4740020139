// The advertising door: exactly one of the finish and skip actions runs, once, whatever the
// networks do; the fallback network is asked by placement; a paid game shows no interstitial or
// banner but keeps its rewarded adverts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/services/TestAdverts.h"
#include "game/services/ADSControl.h"
#include "tests/support/LogCapture.h"

using eng::AdNetwork;

// Runs the advert control against a test service whose readiness and outcome each test sets by
// hand. A request goes through the static calls to the component that SetUp makes; the test then
// ends the advert with Complete or Skip, and Deliver ticks the service so that the outcome reaches
// the control. Callbacks are counted, as the rule under test is how often each runs. TearDown
// clears the class-wide instance pointer, which would otherwise outlive the scene it points into.
class ADSControlTest : public ::testing::Test {
protected:
    void SetUp() override { ads = scene.CreateObject("ADSControl").AddComponent<ADSControl>(&adverts); }
    void TearDown() override { ADSControl::_inst = nullptr; }
    void Deliver() { adverts.Tick(0); }
    // The callback holds a reference to the counter, so the counter must live as long as the
    // request may still be answered.
    std::function<void()> Count(int& n) {
        return [&n] { ++n; };
    }

    LogCapture captured;
    eng::Scene scene;
    eng::TestAdverts adverts;
    ADSControl* ads = nullptr;
};

TEST_F(ADSControlTest, ARewardedAdvertRunsExactlyOneActionOnceWhateverHappens) {
    enum class End { Complete, Skip, None };
    // A null placement means that nothing is shown, and shownOn is then not looked at. The default
    // network is expected with an empty placement, the fallback with a named one.
    struct Case {
        const char* name;
        bool defaultReady, fallbackReady;
        End end;
        int finished, skipped;
        AdNetwork shownOn;
        const char* placement;
    };
    // With both networks ready the default one wins, as in the first case. With neither, the skip
    // action runs although no advert ended, so the caller is not left waiting.
    const Case cases[] = {
        {"completed on the default network", true, true, End::Complete, 1, 0, AdNetwork::Default, ""},
        {"skipped on the default network", true, false, End::Skip, 0, 1, AdNetwork::Default, ""},
        {"completed on the fallback", false, true, End::Complete, 1, 0, AdNetwork::Fallback, "Rewarded"},
        {"skipped on the fallback", false, true, End::Skip, 0, 1, AdNetwork::Fallback, "Rewarded"},
        {"no network has one", false, false, End::None, 0, 1, AdNetwork::Fallback, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adverts.shown.clear();
        // Default first, fallback second. Readiness is set anew because the same control and
        // service serve every case.
        adverts.rewardedReady = {c.defaultReady, c.fallbackReady};
        int finished = 0, skipped = 0;
        EXPECT_EQ(ADSControl::IsReadyRewarded(), c.defaultReady || c.fallbackReady);
        ADSControl::ShowRewarded(Count(finished), Count(skipped));
        if (c.placement) {
            ASSERT_EQ(adverts.shown.size(), 1u);
            EXPECT_EQ(adverts.shown[0].network, c.shownOn);
            EXPECT_EQ(adverts.shown[0].placement, c.placement);
            EXPECT_EQ(finished + skipped, 0) << "nothing runs before the advert ends";
        }
        if (c.end == End::Complete) adverts.Complete();
        if (c.end == End::Skip) adverts.Skip();
        Deliver();
        // A late second event of the service runs nothing.
        if (c.end == End::Complete) adverts.Complete();
        if (c.end == End::Skip) adverts.Skip();
        Deliver();
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(skipped, c.skipped);
        // Both slots must be empty by the end of a case, as their callbacks refer to counters that
        // go out of scope here.
        EXPECT_FALSE(ads->OnFinish);
        EXPECT_FALSE(ads->OnSkip);
    }
}

TEST_F(ADSControlTest, ASkipWithoutASkipActionRunsNothingAndANewRequestDropsTheOldOne) {
    adverts.SetReady(AdNetwork::Default, true);
    int first = 0, second = 0, secondSkip = 0;
    ADSControl::ShowRewarded(Count(first));  // the lose screen's continue passes no skip action
    adverts.Skip();
    Deliver();
    EXPECT_EQ(first, 0);

    ADSControl::ShowRewarded(Count(first));
    // No outcome comes between these two requests, so one Complete must go to the newer one alone:
    // first stays 0 and second becomes 1.
    ADSControl::ShowRewarded(Count(second), Count(secondSkip));
    adverts.Complete();
    Deliver();
    EXPECT_EQ(first, 0) << "the earlier request's callbacks were replaced";
    EXPECT_EQ(second, 1);
    EXPECT_EQ(secondSkip, 0);
}

TEST_F(ADSControlTest, AnInterstitialFinishesOnceAndWithoutAnAdvertTheGameGoesOn) {
    int finished = 0;
    adverts.interstitialReady = {false, true};
    EXPECT_TRUE(ADSControl::IsInterstitialAdReady());
    ADSControl::ShowInterstitial(Count(finished));
    ASSERT_EQ(adverts.shown.size(), 1u);
    EXPECT_EQ(adverts.shown[0].placement, "Interstitial");
    EXPECT_EQ(finished, 0);
    adverts.Complete();
    Deliver();
    adverts.Complete();
    Deliver();
    EXPECT_EQ(finished, 1);

    adverts.interstitialReady = {false, false};
    EXPECT_FALSE(ADSControl::IsInterstitialAdReady());
    // No Complete or Deliver follows: the finish action runs inside the call itself, taking the
    // count from 1 to 2.
    ADSControl::ShowInterstitial(Count(finished));
    EXPECT_EQ(finished, 2) << "nothing to show: the level starts anyway";

    // A completion that arrives with nothing pending runs nothing.
    adverts.interstitialReady = {true, true};
    ADSControl::Finish();
    ADSControl::Clear();
    EXPECT_EQ(finished, 2);
}

TEST_F(ADSControlTest, APaidGameShowsNoInterstitialNorBannerButKeepsRewardedAdverts) {
    ads->isPaid = true;
    // The network is ready, so the empty list and the absent banner come from isPaid and not from
    // a lack of adverts. The finish action still runs at once, because the game waits for it to go
    // on.
    adverts.SetReady(AdNetwork::Default, true);
    int finished = 0, rewarded = 0;
    ADSControl::ShowInterstitial(Count(finished));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(adverts.shown.empty());
    ADSControl::ShowBanner(ADSControl::BannerAdsPositionCustom::Top);
    EXPECT_FALSE(adverts.IsBannerShown(AdNetwork::Default));
    EXPECT_FALSE(adverts.IsBannerShown(AdNetwork::Fallback));
    ADSControl::ShowRewarded(Count(rewarded));
    adverts.Complete();
    Deliver();
    EXPECT_EQ(rewarded, 1);
}

TEST_F(ADSControlTest, TheBannerGoesWhereItIsToldOrTopAndHidesFromEitherNetwork) {
    // The values 0 to 5 map to one position each, and those outside the range, here 9 and -1, fall
    // back to Top.
    const std::pair<int, eng::BannerPosition> positions[] = {
        {0, eng::BannerPosition::Top},        {1, eng::BannerPosition::Bottom},
        {2, eng::BannerPosition::TopLeft},    {3, eng::BannerPosition::TopRight},
        {4, eng::BannerPosition::BottomLeft}, {5, eng::BannerPosition::BottomRight},
        {9, eng::BannerPosition::Top},        {-1, eng::BannerPosition::Top},
    };
    for (const auto& [custom, position] : positions)
        EXPECT_EQ(ADSControl::AdPosition(custom), position) << custom;

    // Nothing ready on the default network: the fallback's "Banner" in the smart size.
    ADSControl::ShowBanner(9);
    EXPECT_TRUE(adverts.IsBannerShown(AdNetwork::Fallback));
    EXPECT_EQ(adverts.bannerPlacement, "Banner");
    EXPECT_EQ(adverts.bannerSize, eng::BannerSize::Smart);
    EXPECT_EQ(adverts.bannerPosition, eng::BannerPosition::Top);
    // The default network has loaded meanwhile: hiding still removes the banner on screen.
    adverts.SetReady(AdNetwork::Default, true);
    // Hiding must not pick a network by readiness: the default one is ready now, but the banner is
    // on the fallback.
    ADSControl::HideBanner();
    EXPECT_FALSE(adverts.IsBannerShown(AdNetwork::Fallback));

    // With the default network ready the banner now goes there, and 1 puts it at the bottom.
    ADSControl::ShowBanner(1);
    EXPECT_TRUE(adverts.IsBannerShown(AdNetwork::Default));
    EXPECT_EQ(adverts.bannerPosition, eng::BannerPosition::Bottom);
    ADSControl::HideBanner();
    EXPECT_FALSE(adverts.IsBannerShown(AdNetwork::Default));
}
