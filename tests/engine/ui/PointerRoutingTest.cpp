/*
 * Checks which widget receives a touch and when a touch becomes a click. Simulated fingers go
 * down, move and lift at screen points, and the tests then read click counters, button colours and
 * the interface's own record of touches. Whatever is drawn in front takes the touch unless it is
 * inactive, scaled to nothing or set to let pointers through. A Frame call is needed where a
 * result depends on the next update.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

// A window behind with one button, and a modal window in front: a full-screen backdrop
// and its own button elsewhere.
struct TwoWindowsRig : UiRig {
    RectTransform* back = nullptr;
    RectTransform* front = nullptr;
    Button* backButton = nullptr;
    Button* frontButton = nullptr;
    Image* backdrop = nullptr;
    int backClicks = 0, frontClicks = 0;
    // The two buttons are 200 x 100 and 500 units apart in height, so a tap on one point can never
    // hit both.
    const Vec2 backAt{360, 400}, frontAt{360, 900};

    TwoWindowsRig() {
        back = &UiBuilder::CreateRect(canvas->Rect(), "Back");
        back->Stretch();
        backButton = Box(*back, "Back Button", backAt, {200, 100}).GetObject().AddComponent<Button>();
        backButton->onClick.Add([this] { ++backClicks; });
        // Front is created after Back under the same canvas, and this order puts it on top.
        front = &UiBuilder::CreateRect(canvas->Rect(), "Front");
        front->Stretch();
        backdrop = &UiBuilder::CreateImage(*front, "Backdrop", Color(0, 0, 0, 0.5f));
        backdrop->Rect().Stretch();
        frontButton = Box(*front, "Front Button", frontAt, {200, 100}).GetObject().AddComponent<Button>();
        frontButton->onClick.Add([this] { ++frontClicks; });
    }
};

// The rig is kept apart from the test base class so that a test can also build further rigs of its
// own in a loop.
struct TwoWindows : ::testing::Test, TwoWindowsRig {};

TEST_F(TwoWindows, TheWindowInFrontBlocksClicksBehindIt) {
    Tap(backAt);
    EXPECT_EQ(backClicks, 0);
    Tap(frontAt);
    EXPECT_EQ(frontClicks, 1);

    front->GetObject().SetActive(false);
    Tap(backAt);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(TwoWindows, WhatLetsPointersThrough) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the changes capture nothing and get their rig as
        // an argument.
        void (*change)(TwoWindowsRig&);
        int backClicks;
    };
    const Case cases[] = {
        {"backdrop is no raycast target", [](TwoWindowsRig& w) { w.backdrop->raycastTarget = false; }, 1},
        {"front group does not block",
         [](TwoWindowsRig& w) { w.front->GetObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         1},
        {"front group is only see-through",
         [](TwoWindowsRig& w) { w.front->GetObject().AddComponent<CanvasGroup>()->alpha = 0; }, 0},
        {"front scaled to nothing",
         [](TwoWindowsRig& w) {
             w.front->GetTransform().localScale = {0, 0};
         },
         1},
        {"back group not interactable",
         [](TwoWindowsRig& w) {
             // The backdrop has to let the tap through first. Otherwise it would swallow the tap,
             // and a count of 0 would say nothing about the group behind it.
             w.backdrop->raycastTarget = false;
             w.back->GetObject().AddComponent<CanvasGroup>()->interactable = false;
         },
         0},
        {"back button not interactable",
         [](TwoWindowsRig& w) {
             // As above, the backdrop is opened so that the 0 comes from the button itself.
             w.backdrop->raycastTarget = false;
             w.backButton->interactable = false;
         },
         0},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps one change from leaking into the next.
        TwoWindowsRig w;
        c.change(w);
        w.Tap(w.backAt);
        EXPECT_EQ(w.backClicks, c.backClicks) << c.what;
        EXPECT_EQ(w.frontClicks, 0) << c.what;
    }
}

TEST_F(TwoWindows, TheGameCanTellWhichTouchesTheInterfaceTook) {
    front->GetObject().SetActive(false);
    Down(backAt);
    EXPECT_TRUE(ui.IsTouchOverWidget(0));
    Up(backAt);
    EXPECT_TRUE(ui.IsTouchOverWidget(0)) << "still known in the frame the finger lifts";
    // The touch is remembered through the frame in which it lifts, so game code that runs later in
    // that frame can still ask about it. The next frame forgets it.
    Frame();
    EXPECT_FALSE(ui.IsTouchOverWidget(0));

    // Back stretches over the whole canvas but has no graphic of its own, so this point hits
    // nothing.
    Down({50, 50});  // empty screen: the game's touch
    EXPECT_FALSE(ui.IsTouchOverWidget(0));
    EXPECT_EQ(input.TouchCount(), 1) << "the game still sees every touch";
    Up({50, 50});
    EXPECT_EQ(backClicks, 1) << "only the first touch was a tap on the button";
}

TEST_F(TwoWindows, AClickNeedsDownAndUpOnTheSameButton) {
    front->GetObject().SetActive(false);
    Down(backAt);
    // The button spans x 260 to 460 and y 350 to 450, so this point is well outside it. The
    // reverse case below starts outside and lifts on the button, and does not count either.
    Up({600, 100});  // slid off and lifted elsewhere
    Frame();
    EXPECT_EQ(backClicks, 0);
    Down({600, 100});
    Up(backAt);
    Frame();
    EXPECT_EQ(backClicks, 0);
    Down(backAt);
    // The finger ends at (365, 405), still on the button and only a few pixels from where it went
    // down.
    Move(backAt + Vec2{5, 5});  // a wobble is still a tap
    Up(backAt + Vec2{5, 5});
    EXPECT_EQ(backClicks, 1);
}

TEST_F(TwoWindows, PressedLookWhileHeldAndDisabledLook) {
    // The cast is unchecked and relies on the button's graphic being the Image that Box made for
    // it.
    Image* look = static_cast<Image*>(frontButton->targetGraphic);
    ASSERT_NE(look, nullptr);
    Down(frontAt);
    EXPECT_EQ(look->tint, frontButton->pressedColor);
    Up(frontAt);
    EXPECT_EQ(look->tint, frontButton->normalColor);
    // The group sits on the window, not on the button, so the button has to take the state from
    // its parent. The colour is read after a Frame for that reason.
    front->GetObject().AddComponent<CanvasGroup>()->interactable = false;
    Frame();
    EXPECT_EQ(look->tint, frontButton->disabledColor);
}

TEST_F(UiFixture, ClickSoundHooksHearEveryClick) {
    Button& b = UiBuilder::CreateButton(canvas->Rect(), "B", "", nullptr, 20, Color::White());
    b.GetObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {200, 100});
    std::vector<std::string> heard;
    b.clickSound.Add([&] { heard.push_back("sound"); });
    b.onClick.Add([&] { heard.push_back("click"); });
    // This hook belongs to the interface and not to one button, so it gets the button as an
    // argument. It is heard last, after the button's own sound and click.
    ui.buttonClicked.Add([&](Button& which) { heard.push_back(which.GetObject().name); });
    Tap({360, 640});
    EXPECT_EQ(heard, (std::vector<std::string>{"sound", "click", "B"}));
}

TEST_F(UiFixture, HigherCanvasOrderIsOnTop) {
    Canvas& top = UiBuilder::CreateCanvas(scene, "Top");
    top.SetScreenSize({720, 1280});
    top.sortingOrder = 5;
    canvas->sortingOrder = 1;  // the first canvas, now below even though registered first
    Image& below = Box(canvas->Rect(), "Below", {360, 640}, {100, 100});
    Image& above = Box(top.Rect(), "Above", {360, 640}, {100, 100});
    EXPECT_EQ(ui.Raycast({360, 640}), &above);
    // With 0 against 1 the order flips, so sortingOrder must be looked at again on each raycast
    // and not just when a canvas is registered.
    top.sortingOrder = 0;
    EXPECT_EQ(ui.Raycast({360, 640}), &below);
}

TEST_F(UiFixture, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
    Image& view = Box(canvas->Rect(), "View", {360, 640}, {400, 400});
    auto* scroll = view.GetObject().AddComponent<ScrollView>();
    RectTransform& content = UiBuilder::CreateRect(view.Rect(), "Content");
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    // The content is 1200 units tall in a view of 400, which leaves 800 to scroll, so the drag of
    // 150 below does not run into the end.
    content.sizeDelta = {0, 1200};
    scroll->content = &content;
    Button& b = UiBuilder::CreateButton(content, "Item", "", nullptr, 20, Color::White());
    b.GetObject().GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -100}, {300, 100});
    int clicks = 0;
    b.onClick.Add([&] { ++clicks; });
    Frame();
    UiRect at = b.GetObject().GetComponent<RectTransform>()->ScreenBounds();

    // The finger starts on the button, but the movement hands the touch over to the scroll view.
    // The button must drop its pressed state and give no click when the finger lifts.
    Drag(at.Center(), at.Center() + Vec2{0, 150}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b.IsPressed());
    EXPECT_GT(content.anchoredPosition.y, 100);

    // Without inertia the content does not go on gliding after the drag. The bounds are then read
    // afresh, because the button has moved since the first reading and the old centre may miss it.
    scroll->inertia = false;
    scroll->SetVerticalNormalizedPosition(1);
    Tap(b.GetObject().GetComponent<RectTransform>()->ScreenBounds().Center());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::test
