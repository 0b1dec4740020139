/*
 * Moves an object along x and checks which trail points are kept, by age, by spacing and by
 * capacity. Move changes the position first and simulates after, so each tick can record the place
 * just reached; index 0 is the oldest point. Only the pause check runs scene frames, since calling
 * Simulate directly bypasses the time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/TrailRenderer.h"

namespace eng {
namespace {

struct Trail : ::testing::Test {
    Scene scene;
    Object& ball = scene.CreateObject("Ball");
    TrailRenderer* trail = ball.AddComponent<TrailRenderer>();

    // Moves the ball along x one step per tick.
    void Move(int steps, float stepX, float dt) {
        for (int i = 0; i < steps; ++i) {
            ball.GetTransform().localPosition.x += stepX;
            trail->Simulate(dt);
        }
    }
};

TEST_F(Trail, PointsExpireOldestFirst) {
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    Move(10, 1, 0.1f);  // a point every tick, each lives 5 ticks
    EXPECT_EQ(trail->PointCount(), 5);
    EXPECT_FLOAT_EQ(trail->Point(0).x, 6) << "the oldest left is from tick 6";
    EXPECT_FLOAT_EQ(trail->Point(4).x, 10);
    // Three more ticks expire the points from ticks 6, 7 and 8, leaving those at 9 and 10.
    Move(3, 0, 0.1f);  // standing still adds nothing
    EXPECT_EQ(trail->PointCount(), 2);
    Move(10, 0, 0.1f);
    EXPECT_LE(trail->PointCount(), 1) << "only the spot the ball stands on";
}

TEST_F(Trail, MinVertexDistanceSpacesThePoints) {
    trail->time = 100;
    trail->minVertexDistance = 0.1f;
    // Two steps cover only 0.08, so a point falls on every third one, 0.12 apart.
    Move(20, 0.04f, 0.01f);  // 0.8 units in small steps
    EXPECT_GE(trail->PointCount(), 7);
    EXPECT_LE(trail->PointCount(), 9);
    for (int i = 1; i < trail->PointCount(); ++i)
        EXPECT_GE(trail->Point(i).x - trail->Point(i - 1).x, 0.1f - 1e-5f);
}

TEST_F(Trail, FullRingDropsTheOldest) {
    trail->SetCapacity(8);
    trail->time = 100;
    Move(20, 1, 0.01f);
    EXPECT_EQ(trail->PointCount(), 8);
    EXPECT_FLOAT_EQ(trail->Point(0).x, 13);
    EXPECT_FLOAT_EQ(trail->Point(7).x, 20);
}

TEST_F(Trail, EmittingOffClearAndPause) {
    trail->time = 0.5f;
    Move(3, 1, 0.1f);
    trail->emitting = false;
    // At tick 6 the point from tick 1 has reached its 5 tick life; those from ticks 2 and 3
    // remain.
    Move(3, 1, 0.1f);
    EXPECT_EQ(trail->PointCount(), 3 - 1) << "no new points, old ones still expire";
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0);

    trail->emitting = true;
    Move(2, 1, 0.1f);
    scene.time.timeScale = 0;
    for (int i = 0; i < 30; ++i) scene.RunFrame(0.1f);
    EXPECT_EQ(trail->PointCount(), 2) << "a paused game keeps its trails";
}

}  // namespace
}  // namespace eng
