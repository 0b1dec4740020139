/*
 * Checks the values that animation curves and colour gradients give at chosen times, mostly from
 * tables of cases. Curve keys hold a time, a value and the slopes entering and leaving the key,
 * and a segment is a Hermite blend between two keys. Gradients keep colour keys and alpha keys in
 * separate lists and evaluate each list on its own. Outside the keyed range both hold the nearest
 * end value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"

namespace eng {
namespace {

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

// Keys are written as time, value, in slope, out slope. This gives a curve from (0, 0) to (1, 1)
// with a free slope at the inner side of each key and 0 on the outer sides.
AnimationCurve Tangents(float out0, float in1) { return AnimationCurve({{0, 0, 0, out0}, {1, 1, in1, 0}}); }

TEST(AnimationCurve, EvaluatesTableOfCases) {
    const float inf = std::numeric_limits<float>::infinity();
    // With level ends the blend is 3s^2 - 2s^3, so at s = 0.1 it gives 0.03 - 0.002 = 0.028. A
    // slope of 2 arriving at the second key is weighted by -0.125 at the middle and pulls 0.5 down
    // to 0.25. Where two keys share a time, the later one in the list counts from that time on, so
    // the jump case gives 3 and not 1.
    const CurveCase cases[] = {
        {"empty curve", AnimationCurve(), 0.5f, 0},
        {"single key holds everywhere", AnimationCurve({{2, 7}}), -5, 7},
        {"linear mid", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"linear at a key", AnimationCurve::Linear(0, 0, 2, 10), 2, 10},
        {"clamped before", AnimationCurve::Linear(1, 3, 2, 5), 0, 3},
        {"clamped after", AnimationCurve::Linear(1, 3, 2, 5), 9, 5},
        {"constant", AnimationCurve::Constant(0, 1, 4), 0.3f, 4},
        {"ease in-out midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out is slow at the start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        // Hermite with slope 2 leaving the first key: h10 * 2 at s=0.5 is 0.25.
        {"explicit out tangent", Tangents(2, 0), 0.5f, 0.75f},
        {"explicit in tangent", Tangents(0, 2), 0.5f, 0.25f},
        {"tangents scale with the segment span", AnimationCurve({{0, 0, 0, 1}, {2, 2, 1, 0}}), 1, 1},
        {"infinite tangent steps", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1},
        {"step takes the next value at its key", AnimationCurve({{0, 1, 0, inf}, {1, 5, inf, 0}}), 1, 5},
        {"duplicate time jumps", AnimationCurve({{0, 0}, {1, 1}, {1, 3}, {2, 3}}), 1, 3},
        {"keys are sorted on construction", AnimationCurve({{1, 10}, {0, 0}}), 0, 0},
    };
    // Streaming the case name into the check tells which row failed.
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f) << c.what;
}

TEST(AnimationCurve, TangentPresetsShapeTheSegments) {
    AnimationCurve curve({{0, 0}, {1, 2}, {2, 0}});
    // Straight lines between the keys: a quarter of the way from 0 to 2 is 0.5, and halfway down
    // from 2 to 0 is 1.
    curve.SetLinearTangents();
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 1.0f, 1e-5f);
    curve.SetSmoothTangents();  // the peak is flat: neighbours are level
    EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 0.0f);
    // The smoothed curve is still rising here but lags behind the straight line, which has 0.5 at
    // this time.
    EXPECT_GT(curve.Evaluate(0.25f), 0.0f);
    EXPECT_LT(curve.Evaluate(0.25f), 0.5f);
    // Each key now holds until the next one, so 1.9 still gives the 2 set at time 1, although the
    // key at 2 is close.
    curve.SetStepTangents();
    EXPECT_FLOAT_EQ(curve.Evaluate(1.9f), 2.0f);
    // Added last but found at index 1, so AddKey keeps the keys sorted by time.
    curve.AddKey({0.5f, 9});
    EXPECT_FLOAT_EQ(curve.Keys()[1].time, 0.5f);
}

struct GradientCase {
    const char* what;
    float time;
    Color expected;
};

TEST(Gradient, EvaluatesTableOfCases) {
    // Keys are written value first, then time. At 0.75 the colour is three quarters of the way
    // from red to blue, while alpha is halfway between its keys at 0.5 (value 1) and 1 (value 0),
    // so it is 0.5.
    Gradient g({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {1, 0.5f}, {0, 1}});
    const GradientCase blend[] = {
        {"start", 0, {1, 0, 0, 1}},
        {"quarter", 0.25f, {0.75f, 0, 0.25f, 1}},
        {"alpha keys apart from colour", 0.75f, {0.25f, 0, 0.75f, 0.5f}},
        {"end", 1, {0, 0, 1, 0}},
        {"clamped before", -1, {1, 0, 0, 1}},
        {"clamped after", 2, {0, 0, 1, 0}},
    };
    for (const auto& c : blend) {
        Color got = g.Evaluate(c.time);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.what;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.what;
    }
    g.mode = GradientMode::Fixed;  // no blending: a key's value holds back to the previous key
    // Each list picks the first key at or after the time. At 0.25 that is the blue key at 1 and
    // the alpha key at 0.5, giving opaque blue; at 0.75 the alpha key at 1 applies and alpha is 0.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 1));
    EXPECT_EQ(g.Evaluate(0.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(0.75f), Color(0, 0, 1, 0));
}

TEST(Gradient, EmptyIsOpaqueWhiteAndHelpersWork) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    EXPECT_EQ(Gradient::Solid(Color(0.2f, 0.4f, 0.6f, 0.5f)).Evaluate(0.9f), Color(0.2f, 0.4f, 0.6f, 0.5f));
    Color mid = Gradient::TwoColor(Color(0, 0, 0, 0), Color(1, 1, 1, 1)).Evaluate(0.5f);
    EXPECT_NEAR(mid.g, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    // Keys given out of order are sorted.
    Gradient unsorted({{Color(0, 0, 1), 1}, {Color(1, 0, 0), 0}}, {});
    // Only the sorted order puts the red key at time 0. The alpha list may be left empty.
    EXPECT_NEAR(unsorted.Evaluate(0).r, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace eng
