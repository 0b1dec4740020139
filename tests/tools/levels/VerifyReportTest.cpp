// `levels verify`'s reading of the game's result lines and its sums: a level counts as won once
// any seed won it, the medians and worst times are per level and per location, and output that
// holds no result line (a crash, a cut line) gives nothing rather than a made-up result.
#include <gtest/gtest.h>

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
    // One never-won mark on the curve.
    const std::string svg = Report::Svg(two);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    size_t marks = 0;
    for (size_t at = svg.find("#d02020"); at != std::string::npos; at = svg.find("#d02020", at + 1)) ++marks;
    EXPECT_EQ(marks, 1u);
}

}  // namespace
