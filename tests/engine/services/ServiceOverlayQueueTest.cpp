/*
 * Checks the stack of overlays that services show, and the queue that holds callbacks back until
 * they are delivered. Presses go to an overlay's handler at once, whereas posted callbacks wait
 * for Deliver. Both must cope with a handler that changes the queue it was called from.
 */
#include <gtest/gtest.h>

#include "engine/services/CallbackQueue.h"
#include "engine/services/ServiceOverlayQueue.h"

namespace eng {
namespace {

ServiceOverlay Panel(std::vector<std::string> buttons, bool blocks = true) {
    ServiceOverlay overlay;
    for (auto& label : buttons) overlay.buttons.push_back({label});
    overlay.blocksInput = blocks;
    return overlay;
}

TEST(ServiceOverlayQueue, PressGoesToTheTopOverlayWithButtons) {
    ServiceOverlayQueue queue;
    std::vector<std::pair<int, int>> presses;
    const int lower = queue.Open(Panel({"A", "B"}), [&](int i) { presses.push_back({1, i}); });
    const int upper = queue.Open(Panel({"C"}), [&](int i) { presses.push_back({2, i}); });
    queue.Open(Panel({}, false), {});  // a banner on top has no buttons and takes no press

    ASSERT_NE(queue.Top(), nullptr);
    EXPECT_EQ(queue.Top()->id, upper);
    // The press without an id goes to Top, which passes over the banner and picks "C". That
    // overlay has one button, so only index 0 is valid.
    EXPECT_TRUE(queue.PressButton(0));
    EXPECT_FALSE(queue.PressButton(1));  // out of range on the top overlay
    EXPECT_FALSE(queue.PressButton(-1));
    // Naming the id reaches an overlay even while another one lies above it.
    EXPECT_TRUE(queue.PressButton(lower, 1));
    EXPECT_FALSE(queue.PressButton(12345, 0));
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{2, 0}, {1, 1}}));
}

TEST(ServiceOverlayQueue, HandlerMayCloseItsOwnOverlay) {
    ServiceOverlayQueue queue;
    int id = 0;
    int pressed = -1;
    // The id is captured by reference because Open returns it only after the handler has been
    // built. By the time of the press it holds the real value, and the queue must survive losing
    // the entry whose handler is still running.
    id = queue.Open(Panel({"Close"}), [&](int i) {
        pressed = i;
        queue.Close(id);
    });
    EXPECT_TRUE(queue.PressButton(0));
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(queue.Find(id), nullptr);
    EXPECT_FALSE(queue.PressButton(0));
}

TEST(ServiceOverlayQueue, OnlyModalOverlaysBlockInput) {
    ServiceOverlayQueue queue;
    EXPECT_FALSE(queue.BlocksInput());
    queue.Open(Panel({}, false), {});
    EXPECT_FALSE(queue.BlocksInput());
    const int modal = queue.Open(Panel({"OK"}), {});
    EXPECT_TRUE(queue.BlocksInput());
    queue.Close(modal);
    EXPECT_FALSE(queue.BlocksInput());
}

TEST(CallbackQueue, CallbacksPostedWhileDeliveringWaitForTheNextDelivery) {
    CallbackQueue queue;
    std::vector<int> order;
    // Callback 1 posts callback 3 during delivery. The first Deliver runs 1 and 2 only, so a
    // callback that keeps posting itself cannot trap Deliver in an endless loop.
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    queue.Deliver();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    queue.Deliver();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace eng
