/*
 * Runs the overlay view in a headless 720 by 1280 scene and checks it from the outside, through
 * taps and pixels. A test opens an overlay in the queue, runs frames so the view can build its
 * panel, then looks at the buttons in the scene or at the drawn picture. A tap travels from the
 * input through the UI system to the button, and comes back as the index passed to the queue's
 * callback.
 */
#include <gtest/gtest.h>

#include "ServiceOverlayView.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ServiceOverlayQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace {

struct OverlayScreen : ::testing::Test {
    // Declared before the scene so that it is destroyed after it: the render system holds a raw
    // pointer to this display.
    std::unique_ptr<eng::Display> display = eng::Display::OpenHeadless(720, 1280);
    eng::Scene scene;
    eng::Input* input = nullptr;
    eng::ServiceOverlayQueue queue;
    ServiceOverlayView* view = nullptr;

    // The input system is added first because the UI system takes a reference to it.
    void SetUp() override {
        ASSERT_TRUE(display);
        input = &scene.AddSystem<eng::Input>();
        auto& ui = scene.AddSystem<eng::UiSystem>(*input);
        auto& render = scene.AddSystem<eng::RenderSystem>(display.get());
        render.mainCamera = scene.CreateObject("cam").AddComponent<eng::Camera>();
        ui.LoadFont("regular", std::string(TESSARON_ASSETS_DIR) + "/fonts/DejaVuSans.ttf");
        eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene);
        view = canvas.GetObject().AddComponent<ServiceOverlayView>();
        view->queue = &queue;
        view->canvas = &canvas;
        view->font = ui.FindFont("regular");
    }

    // Collects the buttons a player could see, in scene order. Objects already marked for
    // destruction are skipped, so a panel being torn down does not count.
    std::vector<eng::Button*> Buttons() {
        std::vector<eng::Button*> out;
        for (auto& o : scene.Objects())
            if (auto* b = o->GetComponent<eng::Button>(); b && o->ActiveInHierarchy() && !o->IsDestroying())
                out.push_back(b);
        return out;
    }

    // Press and release fall in separate frames, so the UI sees the finger down before it sees it
    // lifted.
    void Tap(eng::Vec2 at) {
        input->FingerDown(0, at);
        scene.RunFrame(1 / 60.0f);
        input->FingerUp(0, at);
        scene.RunFrame(1 / 60.0f);
        scene.RunFrame(1 / 60.0f);
    }
};

TEST_F(OverlayScreen, ShowsTheTopOverlayAndRoutesItsButtons) {
    // Starts at -1, which is no button index, so a callback that never ran cannot pass for a
    // press.
    int pressed = -1;
    eng::ServiceOverlay alert;
    alert.title = "Rate Tessaron?";
    alert.lines = {"Five stars keep us going."};
    alert.buttons = {{"Later"}, {"Rate"}};
    queue.Open(alert, [&](int index) { pressed = index; });
    scene.RunFrame(1 / 60.0f);
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    // Tap the second button where it is drawn.
    eng::Vec2 corners[4];
    buttons[1]->GetObject().GetComponent<eng::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their average is the middle of the button.
    Tap((corners[0] + corners[2]) * 0.5f);
    EXPECT_EQ(pressed, 1);

    // Closed by its owner: the panel goes too.
    queue.Close(queue.Overlays().front().id);
    scene.RunFrame(1 / 60.0f);
    scene.RunFrame(1 / 60.0f);
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(OverlayScreen, AdvertCountdownIsDrawnOverTheGame) {
    eng::ServiceOverlay ad;
    ad.kind = eng::OverlayKind::Advert;
    ad.title = "Test advert";
    ad.lines = {"Rewarded placement", "Close early to skip"};
    ad.buttons = {{"Skip"}};
    ad.timeLeft = 5;
    queue.Open(ad, [](int) {});
    scene.GetSystem<eng::RenderSystem>()->RequestScreenshot(std::string(TESSARON_ASSETS_DIR) +
                                                            "/../overlay-advert.png");
    scene.RunFrame(1 / 60.0f);
    scene.RunFrame(1 / 60.0f);
    std::vector<std::uint32_t> px;
    ASSERT_TRUE(display->ReadPixels(px));
    // The centre of the screen is the panel's colour, not the black game behind it.
    auto* c = reinterpret_cast<const std::uint8_t*>(&px[640 * 720 + 360]);
    // The pixel is row 640, column 360 of the 720-wide picture, index 461160. Black has equal
    // bytes and would fail this comparison.
    EXPECT_GT(c[2], c[0]);
    EXPECT_GT(c[2], 20);
}

}  // namespace
