#include <gtest/gtest.h>

#include "tests/tools/levels/Fixtures.h"
#include "tools/levels/design/LevelRules.h"
#include "tools/levels/design/SteelRepair.h"

namespace {

using levels::LevelRules;

struct RuleCase {
    const char* name;
    std::vector<std::string> rows;
    bool crystall;
    const char* problem;  // a piece of the expected complaint; nullptr: the level is fine
};

class LevelRulesCase : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LevelRulesCase, JudgesTheLevel) {
    const RuleCase& c = GetParam();
    const auto problems = LevelRules::Check(BoardFrom(c.rows, c.crystall), RealCatalogue(), false);
    if (!c.problem) {
        EXPECT_TRUE(problems.empty()) << problems.front();
        return;
    }
    ASSERT_FALSE(problems.empty()) << "expected: " << c.problem;
    bool found = false;
    for (const auto& p : problems) found = found || p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << "first complaint: " << problems.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRulesCase,
    ::testing::Values(
        RuleCase{"open_rows", {"rrrrrrrrrrr", "rrrrrrrrrrr"}, true, nullptr},
        // A steel shelf with one gap lets the ball up to the room above.
        RuleCase{"shelf_with_gap", {"rrrrrrrrrrr", "rrrrrrrrrrr", "#####.#####"}, false, nullptr},
        RuleCase{"shelf_without_gap", {"rrrrrrrrrrr", "###########"}, false, "steel seals in cell (0,0)"},
        // Above a shelf, one row under the ceiling is a corridor a ball never runs along.
        RuleCase{"corridor_under_the_ceiling", {"rrrrrrrrrrr", "#####.#####"}, false, "buries cell (4,0)"},
        // A block at the mouth of a one-cell channel is hit from the open room below it.
        RuleCase{"channel_mouth", {"#.#........", "#r#........"}, false, nullptr},
        // Deeper in, the ball must fly exactly along the channel: reachable, but buried.
        RuleCase{"deep_channel", {".#r#.......", ".#r#.......", ".#.#......."}, false, "buries cell (2,1)"},
        RuleCase{
            "deep_channel_top", {".#r#.......", ".#r#.......", ".#.#......."}, false, "buries cell (2,0)"},
        // A channel two cells wide is open room all the way up.
        RuleCase{"wide_channel", {".#rr#......", ".#rr#......", ".#..#......"}, false, nullptr},
        RuleCase{"box", {"...###.....", "...#r#.....", "...###....."}, false, "steel seals in cell (4,1)"},
        // Steel meeting only at a corner shuts the ball out: it cannot pass between the two.
        RuleCase{"diagonal_wall", {"r#.........", "#.........."}, false, "steel seals in cell (0,0)"},
        RuleCase{"all_steel", {"###########", "...........", "###.....###"}, false, "all steel"},
        RuleCase{"nine_for_crystals", {"rrrrrrrrr.."}, true, "needs 10 breakable blocks, it has 9"},
        RuleCase{"ten_for_crystals", {"rrrrrrrrrr."}, true, nullptr},
        // Items are not where crystals hide.
        RuleCase{"items_do_not_hide_crystals", {"rrrrrrrrrT.", ".........."}, true, "it has 9"},
        RuleCase{"play_rows_kept_free",
                 {"rrrrr", "", "", "", "", "", "", "", "", "", "", "", "", ".r"},
                 false,
                 "row 13 is kept free"},
        RuleCase{"turret_covers_a_block", {"T.r", ".r."}, false, "covers the filled cell (1,1)"},
        RuleCase{"turret_off_the_board", {"..........T"}, false, "reaches off the board"},
        RuleCase{"turret_behind_steel", {"T.#", "..#", "###"}, false, "steel seals in cell (0,0)"},
        RuleCase{"crystal_block_reachable", {"C.", ".."}, false, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LevelRules, UnknownTemplateIsNamed) {
    levels::Board b = BoardFrom({"rrrr"});
    b.Set(2, 0, "block_mauve");
    const auto problems = LevelRules::Check(b, RealCatalogue(), false);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("block_mauve"), std::string::npos);
}

TEST(LevelRules, BossLevelNamesABossAndKeepsTheBoardEmpty) {
    levels::Board boss;
    boss.boss = "boss_11";
    EXPECT_TRUE(LevelRules::Check(boss, RealCatalogue(), true).empty());
    boss.boss = "boss_12";
    EXPECT_FALSE(LevelRules::Check(boss, RealCatalogue(), true).empty());
    boss.boss = "boss_03";
    boss.Set(0, 16, "block_red");
    EXPECT_FALSE(LevelRules::Check(boss, RealCatalogue(), true).empty());
    levels::Board normal = BoardFrom({"rrrrrrrrrrr"});
    normal.boss = "boss_01";
    EXPECT_FALSE(LevelRules::Check(normal, RealCatalogue(), false).empty()) << "a boss outside level 100";
}

TEST(SteelRepair, OpensAClosedFortressThroughItsLowestWall) {
    levels::Board b = BoardFrom({"...........", ".#########.", ".#rrrrrrr#.", ".#rrrrrrr#.", ".#########."});
    ASSERT_FALSE(LevelRules::Check(b, RealCatalogue(), false).empty());
    const int opened = levels::SteelRepair::OpenSealed(b, RealCatalogue(), "block_blue");
    EXPECT_TRUE(LevelRules::Check(b, RealCatalogue(), false).empty());
    EXPECT_EQ(opened, 1) << "one gate (with its mirror) is enough";
    EXPECT_EQ(b.At(5, 4), "block_blue") << "the gate is in the bottom wall, in the middle";
    EXPECT_EQ(b.At(1, 1), "block_steel");
}

TEST(SteelRepair, WidensADeepChannelUntilTheBallHasRoom) {
    levels::Board b = BoardFrom({"#r#r#......", "#r#r#......", "#r#r#......", "#.#.#......"});
    ASSERT_FALSE(LevelRules::Check(b, RealCatalogue(), false).empty());
    EXPECT_GT(levels::SteelRepair::OpenSealed(b, RealCatalogue(), "block_blue"), 0);
    const auto problems = LevelRules::Check(b, RealCatalogue(), false);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(b.At(1, 0), "block_red") << "the blocks stay; steel around them opens";
}

}  // namespace
