// The pack as the build makes it (with the committed verdicts of the autoplay): every rule holds,
// every level was won by the autoplay, it comes out the same every time, each feature first
// appears where the schedule teaches it, and the archive has the layout the game's unpacking
// expects.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>

#include "BuildSettings.h"
#include "engine/archive/ZipArchive.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/levels/Fixtures.h"
#include "tools/levels/design/BoardFile.h"
#include "tools/levels/design/FeatureSchedule.h"
#include "tools/levels/design/PackArchive.h"
#include "tools/levels/design/PackBuilder.h"
#include "tools/levels/design/PackRules.h"

namespace {

// Scrambles only the archive that this suite writes and reads back; the packaged one is read with
// settings::LevelKey.
constexpr int Key = 613;

// Designs the whole pack once and shares it between the tests, together with the verdicts it was
// designed with. A test that wants to change a level must work on a copy, as
// RefusesAPackThatBreaksARule does, because a change to the shared pack would reach the tests that
// run after it.
class PackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pack = new levels::Pack;
        verdicts = new levels::Verdicts;
        levels::PackNotes notes;
        std::string error;
        // The verdicts come first because Design takes them into account when it chooses boards;
        // designed without them, the pack could differ from the one the autoplay has played.
        ASSERT_TRUE(verdicts->Load(std::string(TESSARON_SOURCE_DIR) + "/tools/levels/verdicts.json", error))
            << error;
        ASSERT_TRUE(levels::PackBuilder::Design(RealCatalogue(), *pack, notes, error, verdicts)) << error;
    }
    static void TearDownTestSuite() {
        delete pack;
        pack = nullptr;
        delete verdicts;
        verdicts = nullptr;
    }
    // Looks for the piece in each complaint, not just the first, since one broken rule can bring
    // several complaints in an order the test does not fix.
    static bool Has(const std::vector<std::string>& problems, const std::string& piece) {
        for (const auto& p : problems)
            if (p.find(piece) != std::string::npos) return true;
        return false;
    }
    static levels::Pack* pack;
    static levels::Verdicts* verdicts;
};
levels::Pack* PackTest::pack = nullptr;
levels::Verdicts* PackTest::verdicts = nullptr;

TEST_F(PackTest, KeepsEveryRule) {
    const auto problems = levels::PackRules::Check(*pack, RealCatalogue());
    // front() needs a non-empty list; GoogleTest evaluates the streamed message only when the
    // expectation fails, and then there is a problem to show.
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
    for (int loc = 1; loc <= levels::Pack::Locations; ++loc) {
        // Locations 1 to 9 need the padding zero, so location 3 gives boss_03, while location 10
        // has two digits already.
        EXPECT_EQ(pack->At(loc, 100).boss, loc < 10 ? "boss_0" + std::to_string(loc) : "boss_10");
        EXPECT_TRUE(pack->At(loc, 1).crystall);
    }
}

// A design change must be played before it ships: `levels prove` writes the verdicts.
TEST_F(PackTest, EveryLevelWasWonByTheAutoplay) {
    const auto unproven = levels::PackBuilder::Unproven(*pack, *verdicts);
    EXPECT_TRUE(unproven.empty()) << unproven.size() << " levels without a verdict, first "
                                  << unproven.front();
    for (int loc = 1; loc <= levels::Pack::Locations; ++loc)
        for (int lvl = 1; lvl < levels::Pack::Levels; ++lvl) {
            const levels::Verdict* v = verdicts->Find(pack->At(loc, lvl));
            // A level without a verdict is already reported through Unproven above, so it is
            // passed over here instead of dereferencing null. Level 100 is the boss level and
            // stays outside the loop.
            if (v) {
                EXPECT_TRUE(v->Won()) << "location " << loc << " level " << lvl << ": " << v->results;
            }
        }
}

TEST_F(PackTest, ComesOutTheSameEveryTime) {
    levels::Pack again;
    levels::PackNotes notes;
    std::string error;
    // The second run gets the same catalogue and verdicts, so any difference must come from the
    // designer itself, such as unseeded chance or an order that varies between runs.
    ASSERT_TRUE(levels::PackBuilder::Design(RealCatalogue(), again, notes, error, verdicts)) << error;
    for (int loc = 1; loc <= levels::Pack::Locations; ++loc)
        for (int lvl = 1; lvl <= levels::Pack::Levels; ++lvl)
            ASSERT_EQ(levels::BoardFile::Json(again.At(loc, lvl)),
                      levels::BoardFile::Json(pack->At(loc, lvl)))
                << "location " << loc << " level " << lvl;
}

TEST_F(PackTest, EachFeatureFirstAppearsOnItsTeachingLevel) {
    for (int i = 0; i < levels::FeatureCount; ++i) {
        const auto f = static_cast<levels::Feature>(i);
        // Levels count from 1, so level 0 means "not found yet" and keeps both outer loops going.
        // A feature that no level uses leaves {0, 0} to be compared with its teaching level.
        levels::LevelRef first{0, 0};
        for (int loc = 1; loc <= levels::Pack::Locations && !first.level; ++loc)
            for (int lvl = 1; lvl < levels::Pack::Levels && !first.level; ++lvl)
                for (const std::string& id : pack->At(loc, lvl).Cells()) {
                    // A free cell has an empty id and names no template, so it is not looked up.
                    const auto* t = id.empty() ? nullptr : RealCatalogue().Find(id);
                    // The scan of this board runs to its end, but later matches store the same
                    // location and level again.
                    if (t && t->feature == f) first = {loc, lvl};
                }
        const levels::LevelRef intro = levels::FeatureSchedule::Intro(f);
        EXPECT_EQ(first.location, intro.location) << levels::FeatureName(f);
        EXPECT_EQ(first.level, intro.level) << levels::FeatureName(f);
    }
}

// Puts `id` over the first plain red or other coloured block of the level.
void Replace(levels::Board& board, const std::string& id) {
    // Goes row by row from the top and stops at the first match; a board with no such block stays
    // as it was. The "_hp" test accepts any colour, block_red_hp4 for one.
    for (int y = 0; y < levels::Board::Height; ++y)
        for (int x = 0; x < levels::Board::Width; ++x)
            if (board.At(x, y).find("_hp") != std::string::npos || board.At(x, y) == "block_red") {
                board.Set(x, y, id);
                return;
            }
}

TEST_F(PackTest, RefusesAPackThatBreaksARule) {
    // A copy, so the planted mistakes do not touch the pack that the other tests read.
    levels::Pack bad = *pack;
    // A steel lid under the first level's figure, and a copy of another level.
    for (int x = 0; x < levels::Board::Width; ++x) bad.At(1, 1).Set(x, 12, "block_steel");
    bad.At(2, 7) = bad.At(2, 6);
    // TNT shown first on the hardest level of a location and only then on easy ones.
    for (int loc = 1; loc <= levels::Pack::Locations; ++loc)
        for (int lvl = 1; lvl < levels::Pack::Levels; ++lvl)
            for (int i = 0; i < levels::Board::Width * levels::Board::Height; ++i) {
                // With the designed TNT turned into plain red, the blocks placed after this loop
                // are the only TNT in the pack, and its first appearance is known exactly.
                levels::Board& b = bad.At(loc, lvl);
                // Splits the running index into a cell: on a board 11 wide, i = 25 is x = 3, y =
                // 2.
                const int x = i % levels::Board::Width, y = i / levels::Board::Width;
                if (b.At(x, y) == "block_tnt") b.Set(x, y, "block_red");
            }
    Replace(bad.At(1, 99), "block_tnt");
    for (int lvl : {2, 3, 5}) Replace(bad.At(2, lvl), "block_tnt");
    // The TNT case only means something if level 99 really rates harder than an easy level that
    // gets TNT later, so this is settled before the complaints are read.
    ASSERT_GT(levels::PackRules::Rating(bad.At(1, 99), RealCatalogue()),
              levels::PackRules::Rating(bad.At(2, 3), RealCatalogue()));

    const auto problems = levels::PackRules::Check(bad, RealCatalogue());
    EXPECT_TRUE(Has(problems, "location 1 level 1: steel seals in cell"));
    EXPECT_TRUE(Has(problems, "location 2 level 7 looks like location 2 level 6"));
    EXPECT_TRUE(Has(problems, "TNT first come on location 1 level 99"));
    // The same check still accepts the shared pack, so the complaints come from the changes and
    // the copy shares no boards with it.
    EXPECT_TRUE(levels::PackRules::Check(*pack, RealCatalogue()).empty());
}

// Reads the archive's local headers in order; the writer stores entries uncompressed.
std::vector<std::string> EntryNames(const std::vector<std::uint8_t>& zip) {
    std::vector<std::string> names;
    std::size_t at = 0;
    // ZIP numbers are little-endian, the low byte first: 0x50, 0x4B reads as 0x4B50.
    const auto u16 = [&](std::size_t p) { return zip[p] | zip[p + 1] << 8; };
    const auto u32 = [&](std::size_t p) { return static_cast<std::uint32_t>(u16(p) | u16(p + 2) << 16); };
    // 30 is the fixed part of a local header. The walk ends at the central directory, whose
    // records start with another signature, or when too few bytes are left for a header.
    while (at + 30 <= zip.size() && u32(at) == 0x04034B50) {
        const std::size_t nameLength = u16(at + 26), extra = u16(at + 28), size = u32(at + 18);
        names.emplace_back(reinterpret_cast<const char*>(&zip[at + 30]), nameLength);
        // Steps over header, name, extra field and data to the next header. A folder "Location_1/"
        // with no extra field and no data takes 30 + 11 = 41 bytes.
        at += 30 + nameLength + extra + size;
    }
    return names;
}

TEST_F(PackTest, ArchiveHoldsTheFoldersFirstAndReadsBack) {
    TempFolder dir;
    std::string error;
    ASSERT_TRUE(levels::PackArchive::Write(*pack, Key, dir / "levels.zip", error)) << error;
    const auto bytes = eng::Files::ReadBytes(dir / "levels.zip");
    ASSERT_TRUE(bytes);
    const auto names = EntryNames(*bytes);
    // Ten folders and 10 * 100 levels.
    ASSERT_EQ(names.size(), 1010u);
    for (int loc = 1; loc <= 10; ++loc) EXPECT_EQ(names[loc - 1], "Location_" + std::to_string(loc) + "/");
    // Indices 0 to 9 are the folders, so the files of location 1 take 10 to 109.
    EXPECT_EQ(names[10], "Location_1/001.json");
    EXPECT_EQ(names[109], "Location_1/100.json");
    EXPECT_EQ(names.back(), "Location_10/100.json");
    EXPECT_EQ(eng::ZipArchive::CountEntries(dir / "levels.zip"), 1010);

    levels::Pack back;
    ASSERT_TRUE(levels::PackArchive::Read(dir / "levels.zip", Key, dir / "work", back, error)) << error;
    for (int loc = 1; loc <= 10; ++loc)
        for (int lvl = 1; lvl <= 100; ++lvl)
            ASSERT_EQ(levels::BoardFile::Json(back.At(loc, lvl)),
                      levels::BoardFile::Json(pack->At(loc, lvl)));
    // A file read with the wrong key is not a level.
    levels::Pack wrong;
    // 613 ^ 614 is 3, so under the XOR scramble each character comes out off by those bits, '{' as
    // 'x', and the text is no JSON. The separate work folder keeps files unpacked by the first
    // read out of this one.
    EXPECT_FALSE(levels::PackArchive::Read(dir / "levels.zip", Key + 1, dir / "work2", wrong, error));
}

TEST_F(PackTest, TheBuildWroteThisPack) {
    const std::string built = std::string(TESSARON_ASSETS_DIR) + "/levels.zip";
    // A build tree without packaged assets has nothing to check, so the test is skipped and does
    // not fail.
    if (!std::filesystem::exists(built)) GTEST_SKIP() << "no packaged pack at " << built;
    TempFolder dir;
    levels::Pack read;
    std::string error;
    // Uses the key from the build settings, so a pack scrambled with another one is noticed here.
    ASSERT_TRUE(levels::PackArchive::Read(built, settings::LevelKey, dir / "work", read, error)) << error;
    EXPECT_TRUE(levels::PackRules::Check(read, RealCatalogue()).empty());
}

}  // namespace
