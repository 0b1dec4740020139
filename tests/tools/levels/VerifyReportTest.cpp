// `levels verify`'s reading of the game's result lines and its sums: a level counts as won once
// any seed won it, the medians and worst times are per level and per location, and output that
// holds no result line (a crash, a cut line) gives nothing rather than a made-up result.
#include <cairo.h>
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tools/levels/verify/Report.h"
#include "tools/levels/verify/RunResult.h"

namespace {

using levels::Report;
using levels::RunResult;

RunResult Played(int loc, int lvl, unsigned seed, const char* result, double seconds, int lost = 0) {
    RunResult r;
    r.location = loc;
    r.level = lvl;
    r.seed = seed;
    r.result = result;
    r.gameSeconds = seconds;
    r.ballsLost = lost;
    return r;
}

// Red runs along the row of the never-won marks at the top of the curve.
int NeverWonMarks(const std::string& png) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    int marks = -1;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        marks = 0;
        const unsigned char* row =
            cairo_image_surface_get_data(image) + 36 * cairo_image_surface_get_stride(image);
        bool inside = false;
        for (int x = 0; x < cairo_image_surface_get_width(image); ++x) {
            const auto* px = reinterpret_cast<const std::uint32_t*>(row) + x;
            const bool red = (*px & 0xffffff) == Report::NeverWonColour;
            marks += red && !inside ? 1 : 0;
            inside = red;
        }
    }
    cairo_surface_destroy(image);
    return marks;
}

TEST(VerifyRunResult, ReadsTheLastResultLineOfTheOutput) {
    const auto r = RunResult::FromOutput(
        "loading...\n"
        "{\"location\": 4, \"level\": 31, \"seed\": 3000000000, \"result\": \"lost\", \"game_seconds\": "
        "288.5, "
        "\"balls_lost\": 3, \"health_left\": 0, \"crystals\": 2, \"blocks_left\": 7, \"turrets_left\": 1, "
        "\"errors\": 1, \"boss_seconds\": 40.5}\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->location, 4);
    EXPECT_EQ(r->level, 31);
    EXPECT_EQ(r->seed, 3000000000u);
    EXPECT_EQ(r->result, "lost");
    EXPECT_DOUBLE_EQ(r->gameSeconds, 288.5);
    EXPECT_EQ(r->ballsLost, 3);
    EXPECT_EQ(r->crystals, 2);
    EXPECT_EQ(r->errors, 1);
    EXPECT_EQ(r->blocksLeft, 7);
    EXPECT_EQ(r->turretsLeft, 1);
    EXPECT_EQ(r->bossSeconds, 40.5);
    EXPECT_FALSE(r->Won());
}

TEST(VerifyRunResult, OutputWithoutAResultLineGivesNothing) {
    for (const char* output : {"", "Segmentation fault\n", "{\"location\": 1, \"level\": 2, \"res",
                               "{\"location\": 1, \"level\": 2}\n", "[1, 2]\n"})
        EXPECT_FALSE(RunResult::FromOutput(output)) << output;
}

TEST(VerifyReport, SumsUpLevelsAndNamesTheLevelsNeverWon) {
    const std::vector<RunResult> runs = {
        Played(2, 1, 1, "won", 100),    Played(2, 1, 2, "lost", 300, 3),    Played(2, 1, 3, "won", 200),
        Played(2, 2, 1, "lost", 50, 3), Played(2, 2, 2, "undecided", 1200), Played(2, 2, 3, "failed", 0),
        Played(1, 5, 1, "won", 40),
    };
    const auto locations = Report::Summarise(runs);
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].location, 1);
    EXPECT_TRUE(locations[0].neverWon.empty());
    const levels::LocationVerdict& two = locations[1];
    EXPECT_EQ(two.runs, 6);
    EXPECT_EQ(two.wins, 2);
    EXPECT_EQ(two.neverWon, std::vector<int>{2});
    EXPECT_DOUBLE_EQ(two.worstSeconds, 1200);
    EXPECT_EQ(two.worstLevel, 2);
    EXPECT_DOUBLE_EQ(two.medianSeconds, 150);  // of 0, 50, 100, 200, 300, 1200
    ASSERT_EQ(two.levels.size(), 2u);
    EXPECT_DOUBLE_EQ(two.levels[0].medianSeconds, 200);
    EXPECT_DOUBLE_EQ(two.levels[0].worstSeconds, 300);
    EXPECT_DOUBLE_EQ(two.levels[0].meanBallsLost, 1);
    EXPECT_TRUE(two.levels[1].NeverWon());

    const std::string md = Report::Markdown(two);
    EXPECT_NE(md.find("| 6 | 33.3 % | 150 | 1200 (2) | 2 |"), std::string::npos) << md;
    EXPECT_NE(md.find("| 2 | 0/3 **never** |"), std::string::npos) << md;
    // One never-won mark on the curve, none when every level was won.
    TempFolder dir;
    std::string error;
    ASSERT_TRUE(Report::Png(two, dir / "two.png", error)) << error;
    ASSERT_TRUE(Report::Png(locations[0], dir / "one.png", error)) << error;
    EXPECT_EQ(NeverWonMarks(dir / "two.png"), 1);
    EXPECT_EQ(NeverWonMarks(dir / "one.png"), 0);
}

}  // namespace
