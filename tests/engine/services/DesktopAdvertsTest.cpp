/*
 * Drives DesktopAdverts over a ServiceOverlayQueue and checks when adverts become ready, what they
 * put on screen and which events they raise. The fixture owns the queue, and its subscribed
 * callbacks turn events into short strings in heard. A test shows an advert, passes time with Tick
 * or presses an overlay button, then compares the queue and heard. The seconds come from the
 * arguments of Tick, so each test decides how much time passes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/DesktopAdverts.h"

namespace eng {
namespace {

struct Heard {
    std::vector<std::string> events;
};

class DesktopAdvertsTest : public ::testing::Test {
protected:
    // adverts stays null until a test calls this. The positional options, as the tests use them,
    // are: nothing is ever available, the default network has nothing, seconds to load, seconds an
    // advert runs. {false, false, 2, 1} therefore loads for 2 s and plays for 1 s.
    void Make(DesktopAdverts::Options options) {
        adverts = std::make_unique<DesktopAdverts>(overlays, options);
        AdvertEvents events;
        auto name = [](AdNetwork n) { return n == AdNetwork::Default ? "default" : "fallback"; };
        // The callbacks hold this, which stays valid because adverts belongs to the same fixture.
        // name is captured by copy since it is a local that is gone once Make returns.
        events.interstitialCompleted = [this, name](AdNetwork n) {
            heard.push_back(std::string("finished ") + name(n));
        };
        events.rewardedCompleted = [this, name](AdNetwork n) {
            heard.push_back(std::string("rewarded ") + name(n));
        };
        events.rewardedSkipped = [this, name](AdNetwork n) {
            heard.push_back(std::string("skipped ") + name(n));
        };
        adverts->Subscribe(events);
    }
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }

    // Declared before adverts because members are destroyed in reverse order, so the queue
    // outlives the service built over it.
    ServiceOverlayQueue overlays;
    std::unique_ptr<DesktopAdverts> adverts;
    std::vector<std::string> heard;
};

TEST_F(DesktopAdvertsTest, AdvertFinishesAfterItsSecondsPass) {
    Make({false, false, 0, 3});
    ASSERT_TRUE(adverts->IsRewardedReady(AdNetwork::Default));
    ASSERT_TRUE(adverts->ShowRewarded(AdNetwork::Default));
    ASSERT_EQ(overlays.Count(), 1u);
    EXPECT_TRUE(overlays.BlocksInput());
    EXPECT_EQ(overlays.Overlays()[0].kind, OverlayKind::Advert);
    EXPECT_EQ(overlays.Overlays()[0].buttons[0].label, "Skip");

    adverts->Tick(1.0f);
    adverts->Tick(1.5f);
    EXPECT_TRUE(heard.empty());
    // 1.0 + 1.5 of the 3 seconds have passed, leaving 0.5. The countdown text rounds up, so half a
    // second still reads as 1 s.
    EXPECT_FLOAT_EQ(overlays.Overlays()[0].timeLeft, 0.5f);
    EXPECT_EQ(overlays.Overlays()[0].lines.back(), "Closes in 1 s");
    adverts->Tick(0.6f);
    EXPECT_EQ(heard, std::vector<std::string>{"rewarded default"});
    EXPECT_EQ(overlays.Count(), 0u);
    adverts->Tick(10);
    EXPECT_EQ(heard.size(), 1u);  // one event per advert
}

// Closing early: a rewarded advert is skipped, an interstitial has simply been seen.
TEST_F(DesktopAdvertsTest, ClosingEarlySkipsARewardedAdvertOnly) {
    Make({false, false, 0, 5});
    ASSERT_TRUE(adverts->ShowRewarded(AdNetwork::Default));
    adverts->Tick(1);
    // Pressing the button takes the overlay down at once, but the event waits for the next Tick,
    // even one of zero seconds.
    ASSERT_TRUE(overlays.PressButton(0));
    EXPECT_EQ(overlays.Count(), 0u);
    EXPECT_TRUE(heard.empty());  // delivered on Tick
    adverts->Tick(0);
    ASSERT_TRUE(adverts->ShowInterstitial(AdNetwork::Default));
    ASSERT_TRUE(overlays.PressButton(0));
    adverts->Tick(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"skipped default", "finished default"}));
}

TEST_F(DesktopAdvertsTest, UnavailableFlagMeansNothingIsEverReady) {
    Make({true, false, 0, 1});
    // With no load time and 100 seconds gone, waiting cannot be the reason that nothing is ready.
    adverts->Tick(100);
    for (AdNetwork network : {AdNetwork::Default, AdNetwork::Fallback}) {
        EXPECT_FALSE(adverts->IsInterstitialReady(network, "Interstitial"));
        EXPECT_FALSE(adverts->IsRewardedReady(network, "Rewarded"));
        EXPECT_FALSE(adverts->ShowRewarded(network, "Rewarded"));
        // No result is checked for the banner here; the empty queue after the loop is what shows
        // that none appeared.
        adverts->ShowBanner(network, "Banner", BannerPosition::Top, BannerSize::Smart);
    }
    adverts->Tick(1);
    EXPECT_EQ(overlays.Count(), 0u);
    EXPECT_TRUE(heard.empty());
}

TEST_F(DesktopAdvertsTest, SlowAdvertsGetReadyAfterLoadingAndReloadAfterEachShow) {
    Make({false, false, 2, 1});
    EXPECT_FALSE(adverts->IsInterstitialReady(AdNetwork::Default));
    EXPECT_FALSE(adverts->ShowInterstitial(AdNetwork::Default));
    // 1.5 s falls short of the 2 s load; the next step brings it to 2.1 s and completes it.
    adverts->Tick(1.5f);
    EXPECT_FALSE(adverts->IsInterstitialReady(AdNetwork::Default));
    adverts->Tick(0.6f);
    ASSERT_TRUE(adverts->IsInterstitialReady(AdNetwork::Default));
    ASSERT_TRUE(adverts->ShowInterstitial(AdNetwork::Default));
    adverts->Tick(1.1f);  // the advert ends; the next one starts loading only now
    EXPECT_EQ(heard, std::vector<std::string>{"finished default"});
    EXPECT_FALSE(adverts->IsInterstitialReady(AdNetwork::Default));
    adverts->Tick(2.1f);
    EXPECT_TRUE(adverts->IsInterstitialReady(AdNetwork::Default));
}

TEST_F(DesktopAdvertsTest, FallbackNetworkServesNamedPlacementsWhenTheDefaultHasNothing) {
    Make({false, true, 0, 1});
    EXPECT_FALSE(adverts->IsRewardedReady(AdNetwork::Default));
    EXPECT_FALSE(adverts->IsRewardedReady(AdNetwork::Fallback));  // no placement
    ASSERT_TRUE(adverts->IsRewardedReady(AdNetwork::Fallback, "Rewarded"));
    ASSERT_TRUE(adverts->ShowRewarded(AdNetwork::Fallback, "Rewarded"));
    EXPECT_EQ(overlays.Overlays()[0].lines[0], "fallback network, placement Rewarded");
    adverts->Tick(1.5f);
    EXPECT_EQ(heard, std::vector<std::string>{"rewarded fallback"});
}

TEST_F(DesktopAdvertsTest, OnlyOneAdvertAtATime) {
    Make({false, false, 0, 1});
    ASSERT_TRUE(adverts->ShowInterstitial(AdNetwork::Default));
    // A running advert blocks the other kind and the other network alike. The refusal is a plain
    // false and adds no second overlay.
    EXPECT_FALSE(adverts->ShowRewarded(AdNetwork::Default));
    EXPECT_FALSE(adverts->ShowInterstitial(AdNetwork::Fallback, "Interstitial"));
    EXPECT_EQ(overlays.Count(), 1u);
}

TEST_F(DesktopAdvertsTest, BannerIsANonBlockingOverlayAtItsPosition) {
    Make({false, false, 0, 1});
    adverts->ShowBanner(AdNetwork::Fallback, "Banner", BannerPosition::BottomLeft, BannerSize::Smart);
    ASSERT_EQ(overlays.Count(), 1u);
    EXPECT_TRUE(adverts->IsBannerShown(AdNetwork::Fallback));
    EXPECT_FALSE(adverts->IsBannerShown(AdNetwork::Default));
    EXPECT_EQ(overlays.Overlays()[0].anchor, OverlayAnchor::BottomLeft);
    EXPECT_FALSE(overlays.BlocksInput());
    adverts->ShowBanner(AdNetwork::Fallback, "Banner", BannerPosition::Top, BannerSize::Smart);
    ASSERT_EQ(overlays.Count(), 1u);  // moved, not doubled
    EXPECT_EQ(overlays.Overlays()[0].anchor, OverlayAnchor::Top);
    adverts->DestroyBanner(AdNetwork::Fallback, "Banner");
    EXPECT_EQ(overlays.Count(), 0u);
    EXPECT_FALSE(adverts->IsBannerShown(AdNetwork::Fallback));
}

}  // namespace
}  // namespace eng
