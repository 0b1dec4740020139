// Fitting the playfield to the screen: the camera size, sprites pinned to edges and corners,
// the top panel handed to the board once, objects kept at their size, and the capped slider.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Manager.h"
#include "game/ui/CustomSlider.h"
#include "game/ui/Object2DScaler.h"
#include "game/ui/Responsive2D.h"

namespace {

// Wires the camera, border, fitter and manager by hand and leaves Init to each test, so a test can
// change the border, add pinned sprites or set a top panel before the fit runs.
class ScreenFittingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Diagonal and topCorners are static and outlive the scene, so both classes are reset
        // before and after each test. Otherwise a value measured in one test could satisfy a check
        // in the next.
        Manager::ResetClassState();
        Responsive2D::ResetClassState();
        scene.AddSystem<eng::RenderSystem>(nullptr);
        camera = scene.CreateObject("Camera").AddComponent<eng::Camera>();
        camera->screenSize = {1080, 2400};
        unit.w = unit.h = 128;  // one world unit square
        border = Sprite("Border", {10, 22});
        fitting = scene.CreateObject("Responsive2D").AddComponent<Responsive2D>();
        fitting->_camera = camera;
        fitting->border = border;
        manager = scene.CreateObject("Manager").AddComponent<Manager>();
        manager->_camera = camera;
        fitting->manager = manager;
    }
    void TearDown() override {
        Manager::ResetClassState();
        Responsive2D::ResetClassState();
    }

    // Since the shared sprite is one world unit square, the scale given here is also the size in
    // world units: {10, 22} is 10 wide and 22 high.
    eng::SpriteRenderer* Sprite(const char* name, eng::Vec2 size) {
        eng::Object& o = scene.CreateObject(name);
        auto* sr = o.AddComponent<eng::SpriteRenderer>();
        sr->sprite = &unit;
        o.GetTransform().localScale = size;
        return sr;
    }
    // Maps the two opposite world corners to pixels and rebuilds the bounds as centre and half
    // size. Screen y grows upwards here: 0 is the bottom edge and 2400 the top.
    eng::Bounds OnScreen(const eng::SpriteRenderer& sr) const {
        const eng::Bounds b = sr.WorldBounds();
        const eng::Vec2 lo = camera->WorldToScreen(b.Min()), hi = camera->WorldToScreen(b.Max());
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }

    eng::Scene scene;
    eng::Sprite unit;
    eng::Camera* camera = nullptr;
    eng::SpriteRenderer* border = nullptr;
    Responsive2D* fitting = nullptr;
    Manager* manager = nullptr;
};

}  // namespace

TEST_F(ScreenFittingTest, TheBorderFillsTheScreenWidth) {
    fitting->Init();
    // orthographicSize is half the visible height. A width of 10 units on a 1080 x 2400 screen
    // needs 22.22 units of height, so half of that is expected.
    EXPECT_NEAR(camera->orthographicSize, 10.0f * 2400 / 1080 * 0.5f, 1e-4f);  // about 11.11
    EXPECT_NEAR(camera->ViewBounds().Size().x, 10, 1e-4f);
}

TEST_F(ScreenFittingTest, InitTwiceFitsAndBuildsTheBoardOnce) {
    fitting->Init();
    scene.RunFrame(1.0f / 60);
    EXPECT_GT(Manager::Diagonal, 0) << "the board measured its frame at the end of the first frame";
    // A marker no measurement would produce: if the second Init built the board again, it would be
    // overwritten.
    Manager::Diagonal = -1;
    // Half the width would bring the camera size down to about 5.56 if the second Init measured
    // again, so the 11.111 below proves it did not.
    border->GetTransform().localScale = {5, 22};
    fitting->Init();
    scene.RunFrame(1.0f / 60);
    EXPECT_EQ(Manager::Diagonal, -1);
    EXPECT_NEAR(camera->orthographicSize, 11.111f, 1e-3f);
}

TEST_F(ScreenFittingTest, PinnedSpritesTouchTheirEdgeFromInside) {
    struct Case {
        Responsive2D::Anchor anchor;
        bool left, right, bottom, top;  // which edges the sprite must touch
    };
    const Case cases[] = {
        {Responsive2D::Anchor::MiddleLeft, true, false, false, false},
        {Responsive2D::Anchor::MiddleRight, false, true, false, false},
        {Responsive2D::Anchor::BottomLeft, true, false, true, false},
        {Responsive2D::Anchor::BottomRight, false, true, true, false},
        {Responsive2D::Anchor::TopLeft, true, false, false, true},
        {Responsive2D::Anchor::TopRight, false, true, false, true},
        {Responsive2D::Anchor::TopCenter, false, false, false, true},
        {Responsive2D::Anchor::BottomCenter, false, false, true, false},
        {Responsive2D::Anchor::Center, false, false, false, false},
    };
    std::vector<eng::SpriteRenderer*> pinned;
    for (const Case& c : cases) {
        // Width and height differ, so a mix-up of the two half sizes would push the sprite off its
        // edge.
        eng::SpriteRenderer* sr = Sprite("Pinned", {2, 1});
        fitting->objectPrefs.push_back({sr, &sr->GetTransform(), c.anchor, false});
        pinned.push_back(sr);
    }
    fitting->Init();
    // Placement depends on the visible area, so it follows Init, which sets the camera size. The
    // direct call makes running a frame unnecessary.
    fitting->UpdatePosition();
    for (size_t i = 0; i < pinned.size(); ++i) {
        const Case& c = cases[i];
        const eng::Bounds b = OnScreen(*pinned[i]);
        const float px = 0.5f;
        // Pinning must move a sprite without resizing it: 1080 pixels over 10 units is 108 per
        // unit, so 2 units cover 216 pixels.
        EXPECT_NEAR(b.Size().x, 2 * camera->PixelsPerUnit(), 0.5f);
        if (c.left) {
            EXPECT_NEAR(b.Min().x, 0, px) << i;
        }
        if (c.right) {
            EXPECT_NEAR(b.Max().x, 1080, px) << i;
        }
        if (c.bottom) {
            EXPECT_NEAR(b.Min().y, 0, px) << i;
        }
        if (c.top) {
            EXPECT_NEAR(b.Max().y, 2400, px) << i;
        }
        // An axis with no edge to touch must be centred: TopCenter is checked for x at 540,
        // MiddleLeft for y at 1200, and Center for both.
        if (!c.left && !c.right) {
            EXPECT_NEAR(b.center.x, 540, px) << i;
        }
        if (!c.bottom && !c.top) {
            EXPECT_NEAR(b.center.y, 1200, px) << "centred at half the height, " << i;
        }
    }
}

TEST_F(ScreenFittingTest, OffsetSpritesSitBelowTheTopPanelAndTheBoardGetsItsCorners) {
    eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene);
    canvas.SetScreenSize({1080, 2400});
    eng::RectTransform& top = eng::UiBuilder::CreateRect(canvas.Rect(), "Top");
    // The panel's 720 canvas units span the 1080 pixel width, a factor of 1.5, which turns its
    // height of 120 into 180 pixels.
    top.Place({0.5f, 1}, {0, 0}, {720, 120});  // 180 pixels high on this screen
    fitting->top = &top;
    eng::SpriteRenderer* below = Sprite("Below", {1, 1});
    fitting->objectPrefs.push_back({below, &below->GetTransform(), Responsive2D::Anchor::TopLeft, true});
    fitting->Init();
    // Nothing calls UpdatePosition here, so Init and this one frame must both place the sprite and
    // fill the corners.
    scene.RunFrame(1.0f / 60);

    const auto& c = Responsive2D::topCorners;
    // The corners are in world space, hence the conversion. Index 0 lies on the panel's lower
    // edge, at 2220 pixels, and index 2 is its top right corner.
    EXPECT_NEAR(camera->WorldToScreen(c[0]).y, 2400 - 180, 0.5f);
    EXPECT_NEAR(camera->WorldToScreen(c[2]).y, 2400, 0.5f);
    EXPECT_NEAR(camera->WorldToScreen(c[2]).x, 1080, 0.5f);
    EXPECT_NEAR(OnScreen(*below).Max().y, 2400 - 180, 0.5f);
    EXPECT_NEAR(OnScreen(*below).Min().x, 0, 0.5f);
}

TEST_F(ScreenFittingTest, WithoutABorderToMeasureTheCameraKeepsItsSize) {
    // The border keeps its scale but has no picture to measure. The 7 set next differs from the
    // 11.11 a fit would give, so an unwanted fit would show.
    border->sprite = nullptr;
    camera->orthographicSize = 7;
    fitting->Init();
    EXPECT_EQ(camera->orthographicSize, 7);
}

TEST_F(ScreenFittingTest, ScaledObjectsKeepTheirSizeAndPlaceOnScreen) {
    // This is the size the scaler compares with later, so it has to be set before Start.
    camera->orthographicSize = 5;
    eng::Object& kept = scene.CreateObject("Kept");
    kept.GetTransform().localPosition = {2, 3};
    kept.GetTransform().localScale = {1, 2};
    eng::Object& floor = scene.CreateObject("Floor");
    floor.GetTransform().localScale = {1, 1};
    auto* scaler = scene.CreateObject("Scaler").AddComponent<Object2DScaler>();
    // The entries have opposite flags: the checks below expect the first to shrink and grow with
    // the camera, and the second to stop at its starting scale.
    scaler->transforms = {{&kept.GetTransform(), true, false}, {&floor.GetTransform(), false, true}};
    scaler->Start(*camera);
    const eng::Vec2 screenBefore = camera->WorldToScreen(kept.GetTransform().Position());

    camera->orthographicSize = 10;
    scaler->MyUpdate();
    // The view doubled from 5 to 10, so the scale doubles too. The position must move from {2, 3}
    // to {4, 6} for the object to stay on the same pixel.
    EXPECT_EQ(kept.GetTransform().localScale, (eng::Vec2{2, 4}));
    const eng::Vec2 screenAfter = camera->WorldToScreen(kept.GetTransform().Position());
    EXPECT_NEAR(screenAfter.x, screenBefore.x, 0.01f);
    EXPECT_NEAR(screenAfter.y, screenBefore.y, 0.01f);

    camera->orthographicSize = 2.5f;
    scaler->MyUpdate();
    // The ratio 2.5 / 5 applies to the starting scale {1, 2}. Applied to the current {2, 4}, it
    // would wrongly give {1, 2}.
    EXPECT_EQ(kept.GetTransform().localScale, (eng::Vec2{0.5f, 1}));
    EXPECT_EQ(floor.GetTransform().localScale, (eng::Vec2{1, 1})) << "never smaller than at start";
}

TEST_F(ScreenFittingTest, TheSliderHoldsItsRangeAndShowsItsCaps) {
    eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene);
    eng::RectTransform& body = eng::UiBuilder::CreateRect(canvas.Rect(), "Body");
    body.sizeDelta = {300, 20};
    auto* slider = scene.CreateObject("Slider").AddComponent<CustomSlider>();
    slider->body = &body;
    slider->blobL = &scene.CreateObject("CapL");
    slider->blobR = &scene.CreateObject("CapR");
    // Taken off the body's width, this leaves a travel of 300 - 20 = 280: x runs from -280 when
    // empty to 0 when full.
    slider->delta = 20;
    slider->blobLimit = -10;
    slider->Initialize(50, 0, 100);
    // Half full leaves half the travel uncovered: -(1 - 0.5) * 280 = -140.
    EXPECT_FLOAT_EQ(body.anchoredPosition.x, -0.5f * 280);
    EXPECT_TRUE(slider->blobL->ActiveSelf());
    EXPECT_TRUE(slider->blobR->ActiveSelf());

    // Above the maximum, the stored value itself is clamped to 100, not just the drawn bar.
    slider->SetValue(150);
    EXPECT_EQ(slider->Value(), 100);
    EXPECT_FLOAT_EQ(body.anchoredPosition.x, 0);
    EXPECT_TRUE(slider->blobL->ActiveSelf());
    EXPECT_FALSE(slider->blobR->ActiveSelf()) << "a full bar has no right cap";

    // An empty bar shows neither cap, unlike a full one, which keeps its left cap.
    slider->SetValue(0);
    EXPECT_FALSE(slider->blobL->ActiveSelf());
    EXPECT_FALSE(slider->blobR->ActiveSelf());
    slider->SetValue(-5);
    EXPECT_EQ(slider->Value(), 0);

    // With equal ends the fraction would be a division by zero, so the bar must take the empty
    // position, even though the value passed is 3.
    slider->Initialize(3, 0, 0);  // no maximum: empty, never NaN
    EXPECT_FLOAT_EQ(body.anchoredPosition.x, -280);
}
