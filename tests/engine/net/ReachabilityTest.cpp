/*
 * Checks that a list of network interfaces is sorted into the right kind of connection, first with
 * hand-made lists whose answers are fixed, then with the real ones of the machine. The second test
 * ties listing, classifying and a default-built object together by asking that they agree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/net/Reachability.h"

namespace {

using R = eng::NetworkReachability;

TEST(Reachability, ClassifiesInterfaceLists) {
    const eng::NetworkInterface lo{"lo", true, true, true};
    const eng::NetworkInterface wifi{"wlan0", true, false, true};
    const eng::NetworkInterface wifiDown{"wlan0", false, false, true};
    const eng::NetworkInterface wifiNoAddress{"wlan0", true, false, false};
    // Its three flags match those of `wifi`, so the name alone must tell carrier from local
    // network.
    const eng::NetworkInterface cell{"rmnet_data0", true, false, true};
    // In the last row the carrier comes first and local network still wins, so list order must not
    // decide.
    const struct {
        const char* what;
        std::vector<eng::NetworkInterface> interfaces;
        R expected;
    } cases[] = {
        {"nothing", {}, R::NotReachable},
        {"loopback only", {lo}, R::NotReachable},
        {"wifi", {lo, wifi}, R::ReachableViaLocalAreaNetwork},
        {"wifi down", {lo, wifiDown}, R::NotReachable},
        {"wifi without address", {lo, wifiNoAddress}, R::NotReachable},
        {"carrier", {lo, cell}, R::ReachableViaCarrierDataNetwork},
        {"carrier and wifi", {cell, wifi}, R::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::Reachability::Classify(c.interfaces), c.expected) << c.what;
}

TEST(Reachability, ReadsTheMachinesInterfacesAndCanBeForcedOffline) {
    const auto interfaces = eng::Reachability::ListInterfaces();
    auto lo = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.loopback; });
    ASSERT_NE(lo, interfaces.end());
    EXPECT_TRUE(lo->up);
    // Holds as long as no interface changes between the two readings.
    EXPECT_EQ(eng::Reachability().Current(), eng::Reachability::Classify(interfaces));

    eng::Reachability offline(true);
    EXPECT_EQ(offline.Current(), R::NotReachable);
    EXPECT_FALSE(offline.IsOnline());
}

}  // namespace
