/*
 * Renders lines, trails and particles into a headless display and checks single pixels of the
 * result. Each test sets up one component, runs a frame through the scene so that the render
 * system draws it, then reads the red channel at world points inside and just outside the expected
 * shape. Changes to a component show only after the next frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

namespace eng {
namespace {

// 100 x 100 pixels, camera of half-height 5 at the origin: 10 pixels per unit.
struct FxFrame : ::testing::Test {
    std::unique_ptr<Display> display = Display::OpenHeadless(100, 100);
    Scene scene;
    std::vector<std::uint32_t> px;

    void SetUp() override {
        ASSERT_TRUE(display);
        auto& render = scene.AddSystem<RenderSystem>(display.get());
        render.mainCamera = scene.CreateObject("Camera").AddComponent<Camera>();
    }
    // Red channel at a world point.
    int RedAt(Vec2 world) {
        EXPECT_TRUE(display->ReadPixels(px));
        // World (0, 0) is the image centre and rows count downwards, so y is negated: (-2, 0.2)
        // becomes column 30, row 48.
        int x = static_cast<int>(50 + world.x * 10), y = static_cast<int>(50 - world.y * 10);
        return reinterpret_cast<const std::uint8_t*>(&px[static_cast<size_t>(y) * 100 + x])[0];
    }
};

TEST_F(FxFrame, LineIsDrawnAlongItsPointsInWorldOrLocalSpace) {
    Object& o = scene.CreateObject("Aim");
    o.GetTransform().localPosition = {0, 2};
    auto* line = o.AddComponent<LineRenderer>();
    const Vec2 pts[3] = {{-4, 0}, {0, 0}, {0, 4}};  // an L: along x, then up
    line->SetPositions(pts, 3);
    line->startWidth = line->endWidth = 1;
    line->SetColor(Color(1, 0, 0, 1));
    scene.RunFrame(1 / 60.0f);
    // Width 1 reaches 0.5 to each side, so y = 0.2 is covered and y = 1.5 is not.
    EXPECT_EQ(RedAt({-2, 0.2f}), 255);
    EXPECT_EQ(RedAt({0.2f, 3}), 255);
    EXPECT_EQ(RedAt({-2, 1.5f}), 0);
    EXPECT_EQ(RedAt({2, 0.2f}), 0);
    line->useWorldSpace = false;  // now lifted by the object's 2 units
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(RedAt({-2, 0.2f}), 0);
    EXPECT_EQ(RedAt({-2, 2.2f}), 255);
}

TEST_F(FxFrame, TrailRunsFromItsPointsToTheObject) {
    Object& ball = scene.CreateObject("Ball");
    auto* trail = ball.AddComponent<TrailRenderer>();
    trail->time = 10;
    trail->widthCurve = AnimationCurve::Constant(0, 1, 1);
    trail->colorGradient = Gradient::Solid(Color(1, 0, 0, 1));
    for (int i = 0; i <= 6; ++i) {
        ball.GetTransform().localPosition = {-3.0f + i, 0};
        scene.RunFrame(1 / 60.0f);
    }
    ball.GetTransform().localPosition = {3.5f, 0};  // between dropped points: the ribbon still reaches it
    // The step from 3 to 3.5 is now too short to drop a point, so red at 3.3 can only come from
    // the ribbon's live end.
    trail->minVertexDistance = 10;
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(RedAt({0, 0}), 255);
    EXPECT_EQ(RedAt({3.3f, 0}), 255);
    EXPECT_EQ(RedAt({0, 1}), 0);
    EXPECT_EQ(RedAt({-3.8f, 0}), 0);
}

TEST_F(FxFrame, ParticlesAreSquaresSizedAndColouredOverTheirLife) {
    Object& o = scene.CreateObject("Sparks");
    auto* fx = o.AddComponent<ParticleEmitter>();
    // The emitter is halted so that the one particle from Emit is all that gets drawn.
    fx->Stop(true);
    fx->startSpeed = 0;
    fx->startSize = 2;
    fx->startLifetime = 100;
    fx->sizeOverLifetime = AnimationCurve::Constant(0, 1, 0.5f);
    fx->colorOverLifetime = Gradient::Solid(Color(1, 0, 0, 1));
    fx->Emit(1);
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(RedAt({0, 0}), 255);
    // This corner lies about 0.57 from the centre, outside a circle of radius 0.5 but inside a
    // square of side 1.
    EXPECT_EQ(RedAt({0.4f, 0.4f}), 255);
    EXPECT_EQ(RedAt({0.7f, 0}), 0) << "size 2 halved by the curve";
}

}  // namespace
}  // namespace eng
