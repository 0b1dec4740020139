/*
 * Feeds raw finger, back and text events into the input state and checks what each frame reports.
 * Events wait until BeginFrame turns them into phases, so every check follows such a call. An
 * ended or canceled touch stays visible for one frame and then leaves the list.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace eng {
namespace {

TEST(Input, PhasesOfOneFinger) {
    Input in;
    in.FingerDown(0, {10, 20});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{10, 20}));

    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);

    in.FingerMove(0, {12, 20});
    in.FingerMove(0, {15, 25});  // moves between frames collapse
    // The delta spans the whole frame, from (10, 20) to (15, 25), not just the last move.
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{5, 5}));

    in.FingerUp(0, {15, 25});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Input, TapWithinOneFrameStillShowsBeganThenEnded) {
    Input in;
    in.FingerDown(3, {1, 1});
    in.FingerUp(3, {1, 1});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // The release is held back one frame, so code that polls once per frame cannot miss the tap.
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Input, TwoFingersAndCancel) {
    Input in;
    in.FingerDown(1, {0, 0});
    in.FingerDown(2, {5, 5});
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 2);
    in.FingerCancel(1);
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    // Removing finger 1 shifts finger 2 from index 1 to 0, so a touch must be followed by its id,
    // not its index.
    EXPECT_EQ(in.GetTouch(0).fingerId, 2);
}

TEST(Input, BackAndTextLastOneFrame) {
    Input in;
    in.PressBack();
    in.AddText("7");
    in.AddText("й");
    in.BeginFrame();
    EXPECT_TRUE(in.BackPressed());
    EXPECT_EQ(in.TypedText(), "7й");
    in.BeginFrame();
    EXPECT_FALSE(in.BackPressed());
    EXPECT_EQ(in.TypedText(), "");
}

}  // namespace
}  // namespace eng
