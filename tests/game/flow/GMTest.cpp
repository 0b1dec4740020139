// The shared helpers: planar geometry and paths, the explosion push, time texts, line breaks,
// the shuffle and scrolling a list to an entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ArrayTool.h"
#include "game/core/GM.h"

namespace {

// Both components are checked to 1e-4. A failure is reported at these two lines and not at the
// caller's, so the text in what is what tells the cases of one test apart.
void ExpectNear(eng::Vec2 a, eng::Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

}  // namespace

TEST(GMGeometry, Rotation2DPivotTurnsTheRightHandAxisAlongTheDirection) {
    // Angles run counter-clockwise from the positive x axis and keep their sign: straight down is
    // -90, not 270. A zero direction has no angle and is expected to give 0.
    const struct {
        eng::Vec2 direction;
        float degrees;
    } cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, -90}, {{1, 1}, 45}, {{0, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(GM::Rotation2DPivot(c.direction), c.degrees, 1e-3f) << c.direction.x << "," << c.direction.y;
}

TEST(GMGeometry, MoveTowardsStepsOrLandsAndReportsTheDistanceBeforeTheStep) {
    // Starts at a value no distance can have, so the check for 10 below also shows that the call
    // wrote its out parameter.
    float magnitude = -1;
    ExpectNear(GM::MoveTowards({0, 0}, {10, 0}, 3, magnitude), {3, 0}, "short step");
    EXPECT_FLOAT_EQ(magnitude, 10);

    // The points are 5 apart, so a step of 7 would overshoot. The move ends on the target instead,
    // and the reported distance is then 0 and not the 5 that was covered.
    ExpectNear(GM::MoveTowards({0, 0}, {3, 4}, 7, magnitude), {3, 4}, "long step lands");
    EXPECT_EQ(magnitude, 0);
    ExpectNear(GM::MoveTowards({0, 0}, {3, 4}, 5, magnitude), {3, 4}, "exact step lands");
    EXPECT_EQ(magnitude, 0);
    // With no distance and no step there is no direction to normalise. A division by zero would
    // give NaN, which EXPECT_NEAR rejects.
    ExpectNear(GM::MoveTowards({2, 2}, {2, 2}, 0, magnitude), {2, 2}, "same point");
    EXPECT_EQ(magnitude, 0);
}

TEST(GMGeometry, ClosestPointOnLineClampsToTheSegment) {
    const eng::Vec2 a{0, 0}, b{4, 0};
    ExpectNear(GM::ClosestPointOnLine(a, b, {-2, 3}), a, "before the start");
    ExpectNear(GM::ClosestPointOnLine(a, b, {6, -1}), b, "past the end");
    ExpectNear(GM::ClosestPointOnLine(a, b, {1.5f, 2}), {1.5f, 0}, "inside");
}

TEST(GMGeometry, MoveInsideCircleHoldsThePointWithinHalfTheRadius) {
    const eng::Vec2 center{1, 1};
    ExpectNear(GM::MoveInsideCircle(center, center, 4), center, "at the centre");
    ExpectNear(GM::MoveInsideCircle(center, {2, 1}, 4), {2, 1}, "inside half the radius");
    // The size passed is 4, so the limit is 2 from the centre. A point 10 to the right comes back
    // along its own direction to 1 + 2 = 3, and the one 10 below comes to 1 - 2 = -1.
    ExpectNear(GM::MoveInsideCircle(center, {11, 1}, 4), {3, 1}, "outside: half the radius away");
    ExpectNear(GM::MoveInsideCircle(center, {1, -9}, 4), {1, -1}, "below");
}

TEST(GMGeometry, Generate2DPointsRepeatsInteriorAndLastKeys) {
    const eng::Vec2 two[] = {{0, 0}, {2, 4}};
    std::vector<eng::Vec2> p = GM::Generate2DPoints(two, 2);
    // A span cut in 2 gives 3 points with both its ends, and the last key is added once more: 3 +
    // 1 = 4.
    ASSERT_EQ(p.size(), 4u);
    ExpectNear(p[0], {0, 0}, "first key");
    ExpectNear(p[1], {1, 2}, "midpoint");
    ExpectNear(p[2], {2, 4}, "second key");
    ExpectNear(p[3], {2, 4}, "second key again");

    const eng::Vec2 three[] = {{0, 0}, {3, 0}, {3, 3}};
    p = GM::Generate2DPoints(three, 3);
    // Two spans of 4 points each, plus the repeated last key, make 9. The key between the spans is
    // the end of one and the start of the next, so it stands at both 3 and 4.
    ASSERT_EQ(p.size(), 3u + 3u * 2u);
    ExpectNear(p[3], {3, 0}, "end of the first span");
    ExpectNear(p[4], {3, 0}, "interior key starts the second span");
    ExpectNear(p[5], {3, 1}, "second span");
    EXPECT_TRUE(GM::Generate2DPoints({}, 4).empty());
}

TEST(GMGeometry, SmoothLineSamplesEachSpanBySegmentSize) {
    const eng::Vec2 two[] = {{0, 0}, {1, 0}};
    std::vector<eng::Vec2> p = GM::SmoothLine(two, 0.25f);
    // A span of length 1 in pieces of 0.25 has 4 pieces, so 3 samples lie between the two ends.
    ASSERT_EQ(p.size(), 5u);
    ExpectNear(p.front(), {0, 0}, "first point");
    ExpectNear(p.back(), {1, 0}, "second point");
    // The samples between the ends must move strictly forward and stop short of the second point,
    // so a doubled or overshooting sample fails here.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        EXPECT_GT(p[i].x, p[i - 1].x) << i;
        EXPECT_LT(p[i].x, 1) << i;
    }

    // The curve passes through every point; each span of about 1.41 gets one sample between.
    const eng::Vec2 bend[] = {{0, 0}, {1, 1}, {2, 0}};
    p = GM::SmoothLine(bend, 0.5f);
    // 1.41 / 0.5 is about 2.8, which counts as 2 whole pieces and so one sample inside each span:
    // 3 own points and 2 samples.
    ASSERT_EQ(p.size(), 3u + 1u + 1u);
    ExpectNear(p[2], {1, 1}, "middle point kept");
    EXPECT_GT(p[1].y, 0);
    EXPECT_LT(p[1].y, 1);
    EXPECT_GT(p[1].x, 0);
    EXPECT_LT(p[1].x, 1);

    // A size of 0 asks for no points between: the line keeps its own points only.
    EXPECT_EQ(GM::SmoothLine(bend, 0).size(), 3u);
}

TEST(GMExplosion, PushesBodiesAwayWithoutFallOffAndAdaptiveSparesHiddenOnes) {
    eng::Scene scene;
    eng::PhysicsWorld& physics = scene.AddSystem<eng::PhysicsWorld>(scene);
    // Without gravity the bodies stay at rest until pushed, so the velocities read below come from
    // the explosions alone.
    physics.SetGravity({0, 0});
    auto body = [&](eng::Vec2 at) -> eng::Rigidbody2D& {
        eng::Object& o = scene.CreateObject("body");
        o.GetTransform().localPosition = at;
        auto* rb = o.AddComponent<eng::Rigidbody2D>();
        o.AddComponent<eng::CircleCollider2D>()->SetRadius(0.2f);
        return *rb;
    };
    // The bodies are 1, 3 and 3 away from the blast at the origin, all within its radius of 4.
    // Range therefore cannot be the reason that one of them stays still.
    eng::Rigidbody2D& near = body({1, 0});
    eng::Rigidbody2D& far = body({0, 3});
    eng::Rigidbody2D& hidden = body({-3, 0});
    eng::Object& wall = scene.CreateObject("wall");
    // The wall stands between the blast and the hidden body. It has a collider but no rigid body,
    // so it blocks the line without being a body to push.
    wall.GetTransform().localPosition = {-1.5f, 0};
    wall.AddComponent<eng::BoxCollider2D>()->SetSize({0.2f, 2});
    scene.RunFrame(0.02f);

    GM::AddExplosionForce2D(physics.Queries(), 50, {0, 0}, 4, ExplosionForce2DMode::Adaptive,
                            eng::Physics2D::DefaultMask);
    scene.RunFrame(0.02f);
    EXPECT_GT(near.Velocity().x, 0);
    EXPECT_NEAR(near.Velocity().y, 0, 1e-4f);
    EXPECT_GT(far.Velocity().y, 0);
    // No fall-off: the far body gets the same push as the near one.
    EXPECT_NEAR(far.Velocity().Length(), near.Velocity().Length(), 1e-3f);
    EXPECT_EQ(hidden.Velocity().Length(), 0) << "behind the wall";

    GM::AddExplosionForce2D(physics.Queries(), 50, {0, 0}, 4, ExplosionForce2DMode::Simple,
                            eng::Physics2D::DefaultMask);
    scene.RunFrame(0.02f);
    // The first blast left this body at rest, so its speed to the left can only come from the
    // second one.
    EXPECT_LT(hidden.Velocity().x, 0) << "simple mode pushes everyone in range";
}

TEST(GMText, TimeTexts) {
    // Both texts drop what does not fit their two fields. 3725 seconds are 1 hour, 2 minutes and 5
    // seconds: "02:05" loses the hour and "01:02" loses the seconds. Hours do not wrap at 24 and
    // may take three digits.
    const struct {
        int seconds;
        const char* minutes;
        const char* hours;
    } cases[] = {
        {0, "00:00", "00:00"},
        {125, "02:05", "00:02"},
        {3600 + 125, "02:05", "01:02"},  // the hours are dropped from "mm:ss"
        {25 * 3600 + 61, "01:01", "25:01"},
        {100 * 3600, "00:00", "100:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GM::TimeMinutes(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(GM::TimeHours(c.seconds), c.hours) << c.seconds;
    }
}

TEST(GMText, LineBreaksConvertBothWays) {
    EXPECT_EQ(GM::ReplaceNewLine("one\ntwo\n\nthree"), "one<br>two<br><br>three");
    EXPECT_EQ(GM::ReplaceBR("one<br>two<br><br>three"), "one\ntwo\n\nthree");
    // Only a complete <br> is replaced: other tags and a cut-off one at the very end of the text
    // stay as they are.
    EXPECT_EQ(GM::ReplaceBR("<b>bold</b> <br"), "<b>bold</b> <br");
    EXPECT_EQ(GM::ReplaceBR(GM::ReplaceNewLine("a\nb")), "a\nb");
}

TEST(GMLists, ShuffleKeepsTheEntriesAndRepeatsWithTheSameSeed) {
    // Lists of one and of no entries have nothing to swap and must come through unchanged.
    std::vector<int> one{7};
    GM::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> none;
    GM::Shuffle(none);
    EXPECT_TRUE(none.empty());

    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    // Two generators with one seed give the same sequence. A single shared one would have moved on
    // before the second shuffle, and the lists would differ.
    eng::Random r1(42), r2(42);
    GM::Shuffle(a, r1);
    GM::Shuffle(b, r2);
    EXPECT_EQ(a, b);
    // Sorting a copy and comparing it with 0 to 19 shows that no entry was lost or doubled,
    // whatever the order became.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    // The checks above would also pass if the shuffle did nothing, so this one demands a changed
    // order.
    EXPECT_NE(a, expected) << "twenty entries left in order by a shuffle is a one-in-2.4e18 chance";
}

TEST(GMLists, ArrayToolAppends) {
    std::vector<int> v{1};
    // Both calls change the vector in place and keep the order of what they add.
    ArrayTool::Add(v, 2);
    const int more[] = {3, 4};
    ArrayTool::AddRange(v, std::span<const int>(more));
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4}));
}

TEST(GMScroll, ScrollToCenterBringsAnEntryToTheMiddleAsFarAsTheContentAllows) {
    eng::Scene scene;
    scene.AddSystem<eng::RenderSystem>(nullptr);
    eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene);
    canvas.SetScreenSize({720, 1280});
    eng::RectTransform& view = eng::UiBuilder::CreateRect(canvas.Rect(), "View");
    view.Place({0.5f, 0.5f}, {0, 0}, {400, 400});
    auto* scroll = view.GetObject().AddComponent<eng::ScrollView>();
    eng::RectTransform& content = eng::UiBuilder::CreateRect(view, "Content");
    // 2000 units of list, its top at the view's top.
    content.anchorMin = content.anchorMax = {0.5f, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {400, 2000};
    scroll->content = &content;
    std::vector<eng::RectTransform*> rows;
    for (int i = 0; i < 20; ++i) {
        eng::RectTransform& row = eng::UiBuilder::CreateRect(content, "Row");
        row.anchorMin = row.anchorMax = {0.5f, 1};
        row.pivot = {0.5f, 0.5f};
        // Row i has its centre 50 + 100 * i below the top of the content, so twenty rows of 100
        // fill the 2000 units exactly.
        row.anchoredPosition = {0, -50.0f - 100.0f * i};
        row.sizeDelta = {400, 100};
        rows.push_back(&row);
    }
    scroll->SetVerticalNormalizedPosition(1);
    // The list can travel 2000 - 400 = 1600 units, the part that does not fit the view, so 800 is
    // half of it.
    EXPECT_FLOAT_EQ(GM::NormalizeScrollDistance(*scroll, 1, 800), 0.5f);

    // Row 10 has its centre 1050 below the top and the middle of the view is 200 below its own
    // top. The list has to travel 850, which is within its 1600.
    GM::ScrollToCeneter(*scroll, *rows[10], 1);
    // The bounds are taken in the space of the view, so they can be compared with its own
    // rectangle directly.
    const eng::UiRect seen = GM::TransformBoundsTo(rows[10], view);
    EXPECT_NEAR(seen.Center().y, view.Rect().Center().y, 0.5f);
    EXPECT_NEAR(seen.Height(), 100, 0.01f);

    // The first row cannot come to the middle: the list stops at its top.
    GM::ScrollToCeneter(*scroll, *rows[0], 1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    // A list that fits cannot scroll: no distance is a share of nothing.
    content.sizeDelta = {400, 300};
    EXPECT_EQ(GM::NormalizeScrollDistance(*scroll, 1, 800), 0);
    // A null rectangle is accepted and gives bounds of no size.
    EXPECT_EQ(GM::TransformBoundsTo(nullptr, view).Size(), eng::Vec2{});
}
