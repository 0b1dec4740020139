/*
 * Checks that a key-value store survives reopening, crashes and damaged files. Values live in
 * memory until Flush writes the whole store to a temporary file and renames it over the old one,
 * so a reader finds either the old store or the new one, never a mix. The crash tests fork a child
 * that dies in or around a flush, and the parent then opens the same file. Content that cannot be
 * read is copied to a backup before anything overwrites it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Built from dir, so it must stay declared after it. The file itself does not exist until a
    // test writes or flushes it.
    std::string file = dir / "prefs.json";

    void WriteRaw(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // The marker makes a missing file fail a comparison with a readable message.
    std::string ReadRaw(const std::string& path) { return Files::ReadText(path).value_or("<missing>"); }
    using Files = eng::Files;
};

TEST_F(PreferencesTest, ValuesSurviveFlushAndReopen) {
    {
        eng::Preferences prefs(file);
        prefs.SetInt("LPV", 7);
        // The smallest int is written as a subtraction because 2147483648 alone does not fit an
        // int.
        prefs.SetInt("Negative", -2147483647 - 1);
        prefs.SetFloat("Sound", 0.7f);
        prefs.SetFloat("Whole", 3.0f);
        prefs.SetString("Locale", "ru");
        prefs.SetString("profile", "\xD0\x9F\"quoted\"\n");
        prefs.SetString("Empty", "");
        prefs.SetInt("Gone", 1);
        prefs.DeleteKey("Gone");
        ASSERT_TRUE(prefs.Flush());
        // Set after the flush and absent on reopening, which shows that destroying the store does
        // not write it.
        prefs.SetInt("NotFlushed", 1);
    }
    eng::Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("LPV"), 7);
    EXPECT_EQ(prefs.GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("Sound"), 0.7f);
    EXPECT_EQ(prefs.GetFloat("Whole", 1), 3.0f);  // not turned into an int on the way
    EXPECT_EQ(prefs.GetString("Locale"), "ru");
    EXPECT_EQ(prefs.GetString("profile"), "\xD0\x9F\"quoted\"\n");
    EXPECT_TRUE(prefs.HasKey("Empty"));
    EXPECT_FALSE(prefs.HasKey("Gone"));
    EXPECT_FALSE(prefs.HasKey("NotFlushed"));
    // A cleanly read store leaves no backup.
    EXPECT_TRUE(prefs.BackupPath().empty());
}

TEST_F(PreferencesTest, DefaultsForMissingKeysAndOtherTypes) {
    eng::Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("LPV", 5), 5);
    EXPECT_EQ(prefs.GetFloat("Music", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetString("Locale", "en"), "en");
    prefs.SetString("Rate", "1");
    // Types are not converted: the string "1" is no int, so the caller's default comes back.
    EXPECT_EQ(prefs.GetInt("Rate", -1), -1);
    prefs.SetInt("Rate", 1);  // a set of another type replaces the value
    EXPECT_EQ(prefs.GetInt("Rate", -1), 1);
    EXPECT_EQ(prefs.GetString("Rate", "none"), "none");
    EXPECT_TRUE(prefs.HasKey("rate") == false);  // keys are case-sensitive
}

// The child process dies (as in a crash or a power cut) at a point inside the flush.
void CrashDuringFlush(const std::string& file, bool afterRename) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens its own store after the fork, so it starts from what the parent last
        // flushed.
        eng::Preferences prefs(file);
        prefs.SetString("profile", std::string(100000, 'n'));
        prefs.SetInt("LPV", 2);
        // Exit code 0 means the chosen hook was reached and 1 means Flush returned without it.
        // _exit skips destructors and buffered output, so the child neither unwinds its copy of
        // the fixture nor prints test output twice.
        eng::AtomicFileHooks hooks;
        (afterRename ? hooks.afterRename : hooks.afterTempWritten) = [] { _exit(0); };
        prefs.SetFlushHooks(hooks);
        prefs.Flush();
        _exit(1);  // the hook did not run
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal would have no exit code, so this check comes before the code is
    // read.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(PreferencesTest, CrashBeforeRenameKeepsOldStoreWhole) {
    {
        eng::Preferences prefs(file);
        // Letter and length differ from the child's 100000 n's, so a partly replaced store could
        // not pass for the old one.
        prefs.SetString("profile", std::string(50000, 'o'));
        prefs.SetInt("LPV", 1);
        ASSERT_TRUE(prefs.Flush());
    }
    CrashDuringFlush(file, false);
    EXPECT_TRUE(std::filesystem::exists(eng::AtomicFile::TempPath(file)));  // the half-done flush

    LogCapture log;
    eng::Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("LPV"), 1);
    EXPECT_EQ(prefs.GetString("profile"), std::string(50000, 'o'));
    // A leftover temporary file alone is not reported as an error.
    EXPECT_TRUE(log.errors.empty());
    // The next flush replaces the leftover temp file and succeeds.
    prefs.SetInt("LPV", 3);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(eng::Preferences(file).GetInt("LPV"), 3);
}

TEST_F(PreferencesTest, CrashAfterRenameHasNewStoreWhole) {
    {
        eng::Preferences prefs(file);
        prefs.SetInt("LPV", 1);
        ASSERT_TRUE(prefs.Flush());
    }
    CrashDuringFlush(file, true);
    eng::Preferences prefs(file);
    // After the rename the file name already leads to the new content, so the child's values are
    // the ones found.
    EXPECT_EQ(prefs.GetInt("LPV"), 2);
    EXPECT_EQ(prefs.GetString("profile"), std::string(100000, 'n'));
}

TEST_F(PreferencesTest, KilledAtRandomMomentsLeavesOneWholeStore) {
    // A child flushes two different stores in turn; each one is killed at a different moment.
    const std::string a(200000, 'a'), b(300000, 'b');
    for (int round = 0; round < 12; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each side closes the pipe end it does not use. With the parent's write end closed, a
            // child that dies early makes read return 0 instead of blocking for good.
            close(pipeFds[0]);
            eng::Preferences prefs(file);
            for (int i = 0;; ++i) {
                prefs.SetString("profile", i % 2 ? b : a);
                prefs.SetInt("Which", i % 2);
                prefs.Flush();
                // One byte after each flush tells the parent that a whole store has been on disk.
                if (write(pipeFds[1], "x", 1) != 1) _exit(1);
            }
        }
        close(pipeFds[1]);
        char c;
        // Round 0 waits for one flush and round 11 for twelve. The child keeps flushing meanwhile,
        // so the kill lands at a varying point of its loop.
        for (int i = 0; i < round + 1; ++i) ASSERT_EQ(read(pipeFds[0], &c, 1), 1);
        kill(child, SIGKILL);
        // The child must be gone before the store is opened, or it could still be replacing the
        // file.
        waitpid(child, nullptr, 0);
        close(pipeFds[0]);

        LogCapture log;
        eng::Preferences prefs(file);
        ASSERT_TRUE(log.errors.empty()) << log.errors.front();
        // Which is stored along with the profile, so it tells which text belongs to it; a mix of
        // two flushes would not match. The fallback -1 exposes a store without the key.
        const int which = prefs.GetInt("Which", -1);
        ASSERT_TRUE(which == 0 || which == 1);
        EXPECT_EQ(prefs.GetString("profile"), which ? b : a) << "round " << round;
    }
}

TEST_F(PreferencesTest, UnreadableStoreIsKeptAsideNotOverwritten) {
    const std::string garbage = "{\"profile\": \"abc";  // cut off
    WriteRaw(garbage);
    LogCapture log;
    eng::Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("profile"));
    ASSERT_FALSE(prefs.BackupPath().empty());
    EXPECT_EQ(ReadRaw(prefs.BackupPath()), garbage);
    EXPECT_TRUE(log.Saw("unreadable"));

    prefs.SetInt("LPV", 4);
    ASSERT_TRUE(prefs.Flush());
    // Flushing new values replaces the store but leaves the backup as it was.
    EXPECT_EQ(ReadRaw(prefs.BackupPath()), garbage);

    // A second broken store does not replace the first backup.
    WriteRaw("not json");
    eng::Preferences again(file);
    // The second backup gets a name of its own, so both damaged texts stay available.
    EXPECT_NE(again.BackupPath(), prefs.BackupPath());
    EXPECT_EQ(ReadRaw(prefs.BackupPath()), garbage);
    EXPECT_EQ(ReadRaw(again.BackupPath()), "not json");
}

TEST_F(PreferencesTest, StrangeEntriesAreCopiedAsideAndGoodOnesKept) {
    // The array, the number beyond the int range and the boolean are not kept, which gives the 3
    // entries in the log. The backup still holds the original number.
    WriteRaw(R"({"LPV": 3, "Locale": "ru", "Odd": [1, 2], "Huge": 99999999999, "Flag": true})");
    LogCapture log;
    eng::Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("LPV"), 3);
    EXPECT_EQ(prefs.GetString("Locale"), "ru");
    EXPECT_FALSE(prefs.HasKey("Odd"));
    EXPECT_FALSE(prefs.HasKey("Huge"));
    EXPECT_FALSE(prefs.HasKey("Flag"));
    ASSERT_FALSE(prefs.BackupPath().empty());
    EXPECT_NE(ReadRaw(prefs.BackupPath()).find("99999999999"), std::string::npos);
    EXPECT_TRUE(log.Saw("3 entries"));
}

TEST_F(PreferencesTest, FlushIntoMissingFolderFailsAndKeepsValues) {
    LogCapture log;
    eng::Preferences prefs(dir / "no/such/folder/prefs.json");
    prefs.SetInt("LPV", 9);
    // Flush does not create missing folders. Its failure leaves the values in memory, where they
    // can still be read.
    EXPECT_FALSE(prefs.Flush());
    EXPECT_TRUE(log.Saw("flush failed"));
    EXPECT_EQ(prefs.GetInt("LPV"), 9);
}

}  // namespace
