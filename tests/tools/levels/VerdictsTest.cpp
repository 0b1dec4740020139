// What the autoplay made of each level: remembered by content, read back as written, refused
// when malformed; the designer never uses a design that no seed won; a location is put in the
// order of measured difficulty without moving a teaching level or a level before its teacher.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"
#include "tests/tools/levels/Fixtures.h"
#include "tools/levels/design/LevelDesigner.h"
#include "tools/levels/design/LevelOrder.h"
#include "tools/levels/design/PackRules.h"
#include "tools/levels/design/Verdicts.h"

namespace {

using levels::Verdict;
using levels::Verdicts;

// Makes a verdict with one letter of results for each seed and gives each run the same time and
// lost balls. The three lists must have equal lengths, since Load refuses a record where they
// differ: "wlu" with 120.25 and 1 becomes three times of 120.25 and three counts of 1.
Verdict Played(const std::string& results, double seconds, int balls = 0) {
    Verdict v;
    v.results = results;
    v.seconds.assign(results.size(), seconds);
    v.ballsLost.assign(results.size(), balls);
    return v;
}

TEST(Verdicts, KnowALevelByItsContentAndReadBackAsWritten) {
    const levels::Board a = BoardFrom({"rrrr"}), same = BoardFrom({"rrrr"}), other = BoardFrom({"rrr."});
    EXPECT_EQ(Verdicts::HashOf(a), Verdicts::HashOf(same));
    EXPECT_NE(Verdicts::HashOf(a), Verdicts::HashOf(other));

    Verdicts v;
    v.Set(Verdicts::HashOf(a), Played("wlu", 120.25, 1));
    v.Set(Verdicts::HashOf(other), Played("lll", 40));
    // One win among the runs is enough; the loss and the 'u' beside it do not count against the
    // level.
    EXPECT_FALSE(v.Refuses(a));
    EXPECT_TRUE(v.Refuses(other)) << "never won with any seed";
    EXPECT_FALSE(v.Refuses(BoardFrom({"r"}))) << "unknown is not refused, only unproven";
    // The three runs are alike, so the expected value is simply one run's time plus the charge for
    // its one lost ball.
    EXPECT_DOUBLE_EQ(v.Find(a)->Difficulty(), 120.25 + Verdicts::SecondsPerLostBall);

    TempFolder dir;
    std::string error;
    ASSERT_TRUE(v.Save(dir / "verdicts.json", error)) << error;
    Verdicts back;
    ASSERT_TRUE(back.Load(dir / "verdicts.json", error)) << error;
    ASSERT_EQ(back.All().size(), 2u);
    EXPECT_EQ(back.Find(a)->results, "wlu");
    // Save rounds to one decimal, so 120.25 comes back as 120.3 and not as it was set.
    EXPECT_NEAR(back.Find(a)->seconds[2], 120.3, 1e-9) << "tenths are kept";
    EXPECT_EQ(back.Find(a)->ballsLost[0], 1);
    EXPECT_TRUE(back.Refuses(other));

    // Pruning keeps what the pack uses and what the designer asked about: it meets those again.
    Verdicts read;
    ASSERT_TRUE(read.Load(dir / "verdicts.json", error)) << error;
    // A third verdict that is neither in the list given to Prune nor asked about, so it is the one
    // that must go.
    read.Set("00000000000000ff", Played("lll", 10));
    // This call does more than check: asking about a level marks its verdict as needed, and
    // without it Prune would drop `other` as well.
    EXPECT_TRUE(read.Refuses(other));
    read.Prune({Verdicts::HashOf(a)});
    EXPECT_EQ(read.All().size(), 2u);
    EXPECT_TRUE(read.Find(a) && read.Find(other));
}

TEST(Verdicts, AMalformedFileIsRefusedAndAMissingOneIsEmpty) {
    TempFolder dir;
    std::string error;
    Verdicts v;
    // A file that does not exist counts as success with no verdicts, so a first run can start
    // without one.
    EXPECT_TRUE(v.Load(dir / "none.json", error));
    EXPECT_TRUE(v.All().empty());
    // Each text breaks one rule: not JSON, levels not an object, an unknown result letter, fewer
    // times than results, no runs at all, and a key too short for a hash.
    const char* bad[] = {
        "not json",
        "{\"levels\": []}",
        "{\"levels\": {\"0123456789abcdef\": {\"results\": \"wx\", \"seconds\": [1, 2], \"balls\": [0, 0]}}}",
        "{\"levels\": {\"0123456789abcdef\": {\"results\": \"ww\", \"seconds\": [1], \"balls\": [0, 0]}}}",
        "{\"levels\": {\"0123456789abcdef\": {\"results\": \"\", \"seconds\": [], \"balls\": []}}}",
        "{\"levels\": {\"short\": {\"results\": \"w\", \"seconds\": [1], \"balls\": [0]}}}",
    };
    for (const char* text : bad) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(dir / "bad.json") << text;
        // Cleared so that the file name found below cannot be left over from the case before.
        error.clear();
        EXPECT_FALSE(v.Load(dir / "bad.json", error)) << text;
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
        EXPECT_TRUE(v.All().empty()) << "nothing half-read is kept: " << text;
    }
}

TEST(Verdicts, TheDesignerNeverUsesADesignNoSeedWon) {
    levels::LevelDesigner plain(RealCatalogue());
    levels::DesignedLevel first;
    std::string error;
    ASSERT_TRUE(plain.Design(1, 1, first, error)) << error;

    Verdicts verdicts;
    // Three seeds and no 'w': the design the plain designer chose for this level is now refused.
    verdicts.Set(Verdicts::HashOf(first.board), Played("lul", 1200));
    levels::LevelDesigner held(RealCatalogue(), &verdicts);
    levels::DesignedLevel again;
    ASSERT_TRUE(held.Design(1, 1, again, error)) << error;
    // The same location and level now give another board, so the designer passed over the refused
    // design and went on to a different one.
    EXPECT_NE(Verdicts::HashOf(again.board), Verdicts::HashOf(first.board));
    EXPECT_FALSE(verdicts.Refuses(again.board));

    // A design won once is kept.
    verdicts.Set(Verdicts::HashOf(first.board), Played("llw", 900));
    levels::LevelDesigner won(RealCatalogue(), &verdicts);
    ASSERT_TRUE(won.Design(1, 1, again, error)) << error;
    EXPECT_EQ(Verdicts::HashOf(again.board), Verdicts::HashOf(first.board));
}

// Location 1 of distinct small boards, the hardest first; level 2 has steel (taught on 26).
class LevelOrderTest : public ::testing::Test {
protected:
    // Level n gets n red blocks, which gives each board its own hash, and a time of 1000 - n
    // seconds, so level 1 is the hardest with 999 and level 99 the easiest with 901. The designed
    // order is thus the reverse of the wanted one. The 99 blocks fill rows 0 to 8, clear of the
    // steel in row 11.
    void SetUp() override {
        for (int lvl = 1; lvl < levels::Pack::Levels; ++lvl) {
            levels::Board& b = pack.At(1, lvl);
            for (int i = 0; i < lvl; ++i)
                b.Set(i % levels::Board::Width, i / levels::Board::Width, "block_red");
            if (lvl == 2) b.Set(10, 11, "block_steel");
            notes.figures[0][lvl - 1] = "figure " + std::to_string(lvl);
            // Must follow the steel: the hash covers the whole board, and one taken earlier would
            // leave level 2 without a verdict.
            verdicts.Set(Verdicts::HashOf(b), Played("www", 1000.0 - lvl));
        }
    }
    // Tells which designed level now sits in a slot by the note that travelled with it: "figure "
    // has 7 characters, so "figure 12" gives 12.
    int DesignedAt(int slot) const { return std::stoi(notes.figures[0][slot - 1].substr(7)); }
    levels::Pack pack;
    levels::PackNotes notes;
    Verdicts verdicts;
};

TEST_F(LevelOrderTest, RisesByMeasuredDifficultyAroundTheTeachingLevels) {
    levels::LevelOrder::ByMeasuredDifficulty(pack, notes, RealCatalogue(), verdicts);
    for (int intro : {6, 16, 26, 41, 50}) EXPECT_EQ(DesignedAt(intro), intro) << "teaching level moved";
    int steelSlot = 0;
    double last = 0;
    for (int slot = 1; slot < levels::Pack::Levels; ++slot) {
        const levels::Board& b = pack.At(1, slot);
        if (DesignedAt(slot) == 2) steelSlot = slot;
        // Teaching levels are fixed and the steel level is held back by its teacher, so their
        // times may break the rise; only the others must be in order.
        if (slot == 6 || slot == 16 || slot == 26 || slot == 41 || slot == 50 || DesignedAt(slot) == 2)
            continue;
        const double d = verdicts.Find(b)->Difficulty();
        EXPECT_GE(d, last) << "slot " << slot;
        last = d;
    }
    EXPECT_GT(steelSlot, 26) << "a steel level comes after the level that teaches steel";
    EXPECT_EQ(DesignedAt(1), 99) << "the easiest first";
    EXPECT_EQ(pack.At(1, 1).At(0, 0), "block_red");
    // The board designed as level 99 holds 99 one-hit blocks and rates 99, which shows that the
    // board itself came to slot 1 and not just its note.
    EXPECT_EQ(levels::PackRules::Rating(pack.At(1, 1), RealCatalogue()), 99)
        << "boards move with their notes";
}

TEST_F(LevelOrderTest, ALocationWithAnUnplayedLevelKeepsItsOrder) {
    // Level 40 fills rows 0 to 2 and seven cells of row 3, so this cell was free and the extra
    // block changes the hash. One level without a verdict is enough to leave the whole location
    // alone.
    pack.At(1, 40).Set(10, 12, "block_red");  // a design the autoplay has not played
    levels::LevelOrder::ByMeasuredDifficulty(pack, notes, RealCatalogue(), verdicts);
    for (int slot = 1; slot < levels::Pack::Levels; ++slot) EXPECT_EQ(DesignedAt(slot), slot);
}

}  // namespace
