// The standalone dotted line: dots every Delta along two segments, made once.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/DottedLine.h"

namespace {

struct DottedLineTest : ::testing::Test {
    void TearDown() override { DottedLine::ResetClassState(); }
    eng::Scene scene;
};

TEST_F(DottedLineTest, DotsEveryDeltaUpToButNotIncludingEachEnd) {
    eng::Object& o = scene.CreateObject("Line");
    auto* line = o.AddComponent<DottedLine>();
    line->p = {1, 0};
    line->p1 = {1, 0.5f};
    line->Delta = 0.25f;
    scene.RunFrame(1 / 60.0f);
    const std::vector<eng::Vec2> expected{{0, 0}, {0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {1, 0}, {1, 0.25f}};
    ASSERT_EQ(line->Points().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(line->Points()[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(line->Points()[i].y, expected[i].y, 1e-5f) << i;
    }
    EXPECT_EQ(line->DotCount(), 6);
    EXPECT_EQ(DottedLine::Instance(scene), line);

    // Later frames keep the dots they have; only after DestroyAllDots are new ones made.
    line->p1 = {1, 2};
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(line->DotCount(), 6);
    EXPECT_EQ(line->Points().size(), 12u);
    line->DestroyAllDots();
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(line->DotCount(), 12);
}

}  // namespace
