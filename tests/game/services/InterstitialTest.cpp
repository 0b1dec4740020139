// The pre-level window's interstitial: at the third start after the last one at the earliest,
// and while none is ready the count goes on to the next start that has one.
#include <gtest/gtest.h>

#include "engine/services/TestAdverts.h"
#include "game/core/Manager.h"
#include "game/ui/PreGameMenu.h"
#include "tests/game/scene/SceneFixture.h"

using InterstitialTest = SceneFixture;

TEST_F(InterstitialTest, EveryThirdStartAtTheEarliestAndTheCountWaitsForAReadyAdvert) {
    prefs->SetInt("NPAConsent", 1);
    Build();
    parts.manager->Init();
    ASSERT_TRUE(PreGameMenu::use);
    eng::TestAdverts& adverts = *test.adverts;
    auto start = [&] {
        PreGameMenu::use->Open(1, 1, true);
        PreGameMenu::use->Play();
    };
    adverts.interstitialReady = {true, false};
    start();
    start();
    EXPECT_TRUE(adverts.shown.empty());
    start();
    ASSERT_EQ(adverts.shown.size(), 1u);
    EXPECT_EQ(PreGameMenu::ad_Couter, 3) << "reset when the advert is over";
    adverts.Complete();
    adverts.Tick(0);
    EXPECT_EQ(PreGameMenu::ad_Couter, 0);

    adverts.interstitialReady = {false, false};
    for (int i = 0; i < 4; ++i) start();
    EXPECT_EQ(adverts.shown.size(), 1u);
    EXPECT_EQ(PreGameMenu::ad_Couter, 4);
    adverts.interstitialReady = {false, true};
    start();
    ASSERT_EQ(adverts.shown.size(), 2u);
    EXPECT_EQ(adverts.shown[1].placement, "Interstitial");
}
