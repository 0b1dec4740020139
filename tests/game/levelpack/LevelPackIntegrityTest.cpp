// Nothing lost, whatever the pack or a kill does: a pack replaces the levels only when it is
// exactly a pack, a start repairs what an interrupted one left, and a kill at any moment of an
// install leaves the old levels or the new ones whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "game/levelpack/LevelPackInstall.h"
#include "tests/game/levelpack/LevelPackFixture.h"

namespace {

namespace fs = std::filesystem;

// What an interrupted or refused first start used to leave for good.
class LevelPackLeftovers : public LevelPackTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Builds the state that the test parameter names inside the data folder. The names here must
    // match those in the list of instantiated states, since the choice is made by comparing
    // strings.
    void Leave(const std::string& which) {
        const std::string data = dir / "data";
        if (which == "half_unpacked_next") {
            // Killed while extracting into the folder beside the levels.
            ASSERT_TRUE(eng::Files::CreateFolders(data + "/Levels.next/Location_1"));
            // The text differs from the packaged levels' text, so a file carried over from here
            // would show up when the levels are read back.
            ASSERT_TRUE(eng::Files::WriteText(data + "/Levels.next/Location_1/001.json", LevelText("half1")));
        } else if (which == "old_unpack_folder_only") {
            // An earlier version killed during its unpacking: only its work folder.
            ASSERT_TRUE(eng::Files::CreateFolders(data + "/Levels/.unpack/Location_1"));
        } else if (which == "archive_but_no_levels") {
            // An earlier version trusted Levels/levels.zip and never unpacked it again.
            ASSERT_TRUE(eng::Files::CreateFolders(data + "/Levels"));
            // The archive holds a whole pack tagged "stale", so unpacking this one instead of the
            // packaged copy would be seen in the level texts.
            ASSERT_TRUE(eng::Files::WriteText(data + "/Levels/levels.zip", Pack("stale")));
        } else if (which == "a_level_missing") {
            WriteOldLevels("old");
            // Leaves five of the six level files, with no record that says the set is complete.
            fs::remove(data + "/Levels/Location_3/002.json");
        } else if (which == "record_but_a_level_missing") {
            WriteOldLevels("old", false);
            LevelPackRules rules = loader->Rules();
            std::string error;
            // The record is written while the levels are still whole and a file is removed
            // afterwards, so it vouches for a level that is gone.
            ASSERT_TRUE(LevelPackCheck::WriteRecord(data + "/Levels", rules, "test", "", error)) << error;
            fs::remove(data + "/Levels/Location_1/001.json");
        }
    }
};

TEST_P(LevelPackLeftovers, AStartRepairsFromThePackagedCopyOfflineToo) {
    // Offline, the packaged copy is the only source of levels, and the repair must manage with it.
    online = false;
    WritePackaged("packaged");
    Leave(GetParam());
    loader->CheckLevels();
    RunToEnd();
    for (int loc = 1; loc <= Folders; ++loc) {
        EXPECT_EQ(Level(loc, "001.json"), "packaged" + std::to_string(loc));
        EXPECT_EQ(Level(loc, "002.json"), "packaged" + std::to_string(loc));
    }
    EXPECT_TRUE(Logged("Restore Done!"));
    EXPECT_FALSE(fs::exists(dir / "data/Levels.next"));
    EXPECT_FALSE(fs::exists(dir / "data/Levels/.unpack"));
    // And the next start trusts them without unpacking again.
    Start();
    // Start has cleared the log, so the lines checked below can come only from this second run.
    loader->CheckLevels();
    RunToEnd();
    // The shorter word also catches a restore that began without reaching its "Done!" line.
    EXPECT_FALSE(Logged("Restore"));
    EXPECT_FALSE(Logged("ZIP decompress"));
}

// The state names double as test names, so they must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(States, LevelPackLeftovers,
                         ::testing::Values("half_unpacked_next", "old_unpack_folder_only",
                                           "archive_but_no_levels", "a_level_missing",
                                           "record_but_a_level_missing"),
                         [](const auto& param) { return std::string(param.param); });

// Packs that are not exactly a pack: each is refused whole and the old levels stay.
struct HostilePack {
    const char* name;
    // A function rather than ready bytes, so that each archive is built when its test runs and not
    // while the tests are being registered.
    std::function<std::string()> bytes;
    const char* reason;  // in the log
};

class LevelPackHostile : public LevelPackTest, public ::testing::WithParamInterface<HostilePack> {};

TEST_P(LevelPackHostile, IsRefusedWholeAndTheOldLevelsStay) {
    const HostilePack& c = GetParam();
    // The stored version 1 is older than the 2 the server answers, which makes the loader fetch
    // the pack.
    prefs->SetInt("LPV", 1);
    server.Set("/version", {200, "2"});
    server.Set("/levels.zip", {200, c.bytes()});
    WriteOldLevels("old");
    // With a packaged copy at hand, a needless restore would replace the "old" texts and be
    // noticed.
    WritePackaged("packaged");
    loader->CheckLevels();
    RunToEnd();
    EXPECT_TRUE(Logged("ZIP decompress: Error!"));
    // Checks that the pack was refused for the intended reason; a refusal for some other one would
    // otherwise pass as well.
    EXPECT_TRUE(Logged(c.reason)) << c.reason;
    for (int loc = 1; loc <= Folders; ++loc)
        for (const char* file : {"001.json", "002.json"})
            EXPECT_EQ(Level(loc, file), "old" + std::to_string(loc));
    EXPECT_FALSE(Logged("Restore Done!")) << "whole old levels need no repair";
    EXPECT_FALSE(fs::exists(dir / "data/Levels/levels.zip"));
    EXPECT_FALSE(fs::exists(dir / "data/Levels.next"));
}

// Works on its own copy of the entries and matches the full name, folder and extension included.
std::vector<ZipEntry> Without(std::vector<ZipEntry> entries, const std::string& name) {
    std::erase_if(entries, [&](const ZipEntry& e) { return e.name == name; });
    return entries;
}

INSTANTIATE_TEST_SUITE_P(
    Packs, LevelPackHostile,
    ::testing::Values(
        HostilePack{"only_one_level",
                    [] {
                        // A folder entry and one level, where the rules ask for three folders with
                        // two levels each.
                        return LevelPackTest::Zip({{"Location_1", "", true},
                                                   {"Location_1/001.json", LevelPackTest::LevelText("x")}});
                    },
                    "missing"},
        HostilePack{"a_level_short",
                    [] {
                        return LevelPackTest::Zip(
                            Without(LevelPackTest::PackEntries("new"), "Location_2/002.json"));
                    },
                    "Location_2/002.json: missing"},
        HostilePack{"empty_zip", [] { return LevelPackTest::Zip({}); }, "ZIP decompress failed"},
        HostilePack{"an_entry_named_like_the_archive",
                    [] {
                        return LevelPackTest::Pack("new", {{"levels.zip", "PK junk"}});
                    },
                    "unexpected entry \"levels.zip\""},
        HostilePack{"a_leftover_work_folder_entry",
                    [] {
                        return LevelPackTest::Pack("new", {{".unpack/x", "x"}});
                    },
                    "unexpected entry \".unpack\""},
        HostilePack{"a_level_that_does_not_parse",
                    [] {
                        auto entries = Without(LevelPackTest::PackEntries("new"), "Location_3/001.json");
                        // Put back under the same name, so the set of files is complete and only
                        // the content can cause the refusal.
                        entries.push_back({"Location_3/001.json", "not a level"});
                        return LevelPackTest::Zip(entries);
                    },
                    "Location_3/001.json: not JSON"},
        HostilePack{"many_junk_files",
                    [] {
                        std::vector<ZipEntry> extra;
                        // Comes on top of the pack's own 3 folder and 6 level entries, which makes
                        // 209 in total.
                        for (int i = 0; i < 200; ++i) extra.push_back({"junk/" + std::to_string(i), "j"});
                        return LevelPackTest::Pack("new", extra);
                    },
                    "entries"},
        HostilePack{
            "a_huge_file_of_zeros",
            [] {
                // 8u << 20 is 8,388,608 bytes, far beyond what one-cell levels need, so the
                // unpacked size alone must lead to the refusal.
                return LevelPackTest::Pack("new", {{"Location_1/zeros.json", std::string(8u << 20, '\0')}});
            },
            "would unpack to"}),
    [](const auto& param) { return std::string(param.param.name); });

// Here no earlier levels exist to fall back on, so after the refusal the packaged copy has to be
// installed, and nothing from the refused pack may remain.
TEST_F(LevelPackTest, ARefusedDownloadOnAFreshFolderFallsBackToThePackagedCopyWhole) {
    prefs->SetInt("LPV", 1);
    server.Set("/version", {200, "2"});
    server.Set("/levels.zip", {200, Pack("evil", {{".unpack/x", "x"}})});
    WritePackaged("packaged");
    loader->CheckLevels();
    RunToEnd();
    EXPECT_TRUE(Logged("ZIP decompress: Error!"));
    EXPECT_TRUE(Logged("Restore Done!"));
    for (int loc = 1; loc <= Folders; ++loc)
        EXPECT_EQ(Level(loc, "002.json"), "packaged" + std::to_string(loc));
}

// A child installs packs in turn and is killed at a different moment each round; after each
// kill a start finds the old levels or the new ones, whole.
TEST_F(LevelPackTest, KilledAtAnyMomentOfAnInstallLeavesOldOrNewLevelsWhole) {
    const std::string data = dir / "data", levels = data + "/Levels";
    for (const std::string tag : {"a", "b"})
        ASSERT_TRUE(eng::Files::WriteText(data + "/" + tag + ".zip", Pack(tag)));
    const LevelPackRules rules = loader->Rules();
    std::atomic<int> count{0};
    std::string error;
    // Puts a whole set in place first, so that even a kill early in round 0 has old levels to
    // leave behind.
    ASSERT_TRUE(LevelPackInstall::Install(data + "/a.zip", levels, rules, "a", count, error)) << error;

    int sawOld = 0, sawNew = 0;
    // Even rounds go through these in turn: round 0 stops at "extracted", 2 at "recorded", 4 at
    // "aside", 6 at "swapped", and round 8 begins again. Over 48 rounds each step is hit six
    // times.
    const char* steps[] = {"extracted", "recorded", "aside", "swapped"};
    for (int round = 0; round < 48; ++round) {
        // Half the rounds stop at a named step, the others after a growing real-time delay.
        const char* stopAt = round % 2 == 0 ? steps[(round / 2) % 4] : nullptr;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::atomic<int> n{0};
            std::string why;
            // Has no exit of its own: the child must never return into the test code, so it
            // installs until the step callback or the signal ends it.
            for (int i = 0;; ++i) {
                const std::string tag = i % 2 == 0 ? "b" : "a";
                LevelPackInstall::Install(data + "/" + tag + ".zip", levels, rules, tag, n, why,
                                          [stopAt](const char* step) {
                                              // _exit ends the process without running destructors
                                              // or exit handlers, so nothing is tidied up and the
                                              // folders stay as they are at that step.
                                              if (stopAt && std::string(step) == stopAt) _exit(0);
                                          });
            }
        }
        // The delay grows from 350 microseconds in round 1 to 7250 in round 47, moving the kill
        // through the installs.
        if (!stopAt) usleep(static_cast<useconds_t>(200 + round * 150));
        if (!stopAt) kill(child, SIGKILL);
        // The child must be gone before Recover works on the same folders, and waiting also reaps
        // it. In the named-step rounds this is where the parent waits for it to stop by itself.
        waitpid(child, nullptr, 0);

        std::string note;
        // Does what a start does after an interruption: it settles on one whole set or reports in
        // the note why it could not.
        ASSERT_TRUE(LevelPackInstall::Recover(levels, rules, note)) << "round " << round << ": " << note;
        const std::string first = Level(1);
        ASSERT_TRUE(first == "a1" || first == "b1") << "round " << round << ": " << first;
        const char tag = first[0];
        // The remaining files must carry the same letter, since "a1" next to "b2" would be a
        // mixture of two packs.
        for (int loc = 1; loc <= Folders; ++loc)
            for (const char* file : {"001.json", "002.json"})
                ASSERT_EQ(Level(loc, file), std::string(1, tag) + std::to_string(loc)) << "round " << round;
        (tag == 'a' ? sawOld : sawNew)++;
        // Recover also has to clear the folders an install works with beside the levels, whichever
        // side of the swap the kill fell on.
        EXPECT_FALSE(fs::exists(levels + ".next"));
        EXPECT_FALSE(fs::exists(levels + ".old"));
    }
    // The kills really fell on both sides of the swap.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

}  // namespace
