#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

TEST_F(UiFixture, CanvasScaleMatchesWidthHeightOrABlend) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{720, 1280}, 0, 1},
        {{1080, 2400}, 0, 1.5f},                         // width decides
        {{1080, 2400}, 1, 1.875f},                       // height decides
        {{1080, 2400}, 0.5f, std::sqrt(1.5f * 1.875f)},  // the geometric mean
        {{360, 1280}, 0.5f, std::sqrt(0.5f * 1.0f)},
    };
    for (const Case& c : cases) {
        canvas->SetScreenSize(c.screen);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(UiFixture, CornersFollowAnchorsPivotAndScale) {
    canvas->SetScreenSize({1080, 1920});  // scale 1.5, canvas 720 x 1280 units
    // A top panel stretched across the width, 200 units tall, pinned to the top.
    RectTransform& top = UiBuilder::CreateRect(canvas->Rect(), "Top");
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.sizeDelta = {-40, 200};  // 20 units in from each side
    Vec2 c[4];
    top.GetWorldCorners(c);
    EXPECT_EQ(c[0], (Vec2{30, 1620}));    // bottom-left, pixels
    EXPECT_EQ(c[1], (Vec2{30, 1920}));    // top-left
    EXPECT_EQ(c[2], (Vec2{1050, 1920}));  // top-right
    EXPECT_EQ(c[3], (Vec2{1050, 1620}));  // bottom-right

    // A child at its parent's bottom-right corner, scaled 2x about its own pivot.
    RectTransform& child = UiBuilder::CreateRect(top, "Badge");
    child.Place({1, 0}, {-10, 10}, {40, 20});
    child.GetTransform().localScale = {2, 2};
    UiRect b = child.ScreenBounds();
    EXPECT_NEAR(b.max.x, 1050 - 15, 1e-3);
    EXPECT_NEAR(b.min.y, 1620 + 15, 1e-3);
    EXPECT_NEAR(b.Width(), 40 * 2 * 1.5f, 1e-3);

    // The same corners as world points: a camera of half-height 10 over a 1080 x 1920 screen.
    Object& cam = scene.CreateObject("Camera");
    auto* camera = cam.AddComponent<Camera>();
    camera->orthographicSize = 10;
    camera->screenSize = {1080, 1920};
    Vec2 w[4];
    top.GetWorldCorners(*camera, w);
    EXPECT_NEAR(w[1].y, 10, 1e-4);                // the top edge of the view
    EXPECT_NEAR(w[0].y, 10 - 300 / 96.0f, 1e-4);  // 96 pixels per unit
    EXPECT_NEAR(w[0].x, -540 / 96.0f + 30 / 96.0f, 1e-4);
}

TEST_F(UiFixture, RotatedWidgetsHitWhereTheyAreDrawn) {
    Image& bar = Box(canvas->Rect(), "Bar", {360, 640}, {400, 40});
    bar.GetTransform().localRotation = 90;  // now standing upright
    EXPECT_EQ(ui.Raycast({360, 800}), &bar);
    EXPECT_EQ(ui.Raycast({520, 640}), nullptr);
}

}  // namespace
}  // namespace eng::test
