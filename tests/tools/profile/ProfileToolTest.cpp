// `profile dump` and `profile set` look without touching: anything the game would refuse is one
// clear line and exit status 1, with the data folder byte for byte as it was; only
// `set --force-new` starts over, keeping one backup of the damaged data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "BuildSettings.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "game/progress/AES.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 stays when the pipe did not open or the tool died from a signal, so a crash
// matches neither the expected 0 nor the expected 1.
struct ToolRun {
    int status = -1;
    std::string out;  // stdout and stderr
};

// The arguments pass through the shell unquoted, so paths in them must hold no spaces or shell
// characters.
ToolRun Tool(const std::string& args) {
    ToolRun run;
    FILE* pipe = popen((std::string(PROFILE_TOOL) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads to the end of the output before pclose, so the tool is not cut off while it is still
    // writing.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The file names and bytes of a folder.
std::set<std::pair<std::string, std::string>> Snapshot(const std::string& folder) {
    // A sorted set, because a directory is listed in no fixed order; two snapshots are equal
    // exactly when names and contents are.
    std::set<std::pair<std::string, std::string>> files;
    for (const auto& e : fs::directory_iterator(folder))
        files.insert({e.path().filename().string(), eng::Files::ReadText(e.path().string()).value_or("?")});
    return files;
}

std::string Encrypted(const std::string& json) { return AES::Encrypt(json, settings::ProfilePassword); }

// Takes raw JSON rather than text, so a case can pass a bare number or a string that is cut off.
std::string Prefs(const std::string& profileValueJson) { return "{\"profile\": " + profileValueJson + "}"; }

// Writes the text as a JSON string, with the quotes and escapes it needs.
std::string Quoted(const std::string& text) { return eng::JsonText::Write(eng::Json(text)); }

// One kind of damage. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct Damaged {
    const char* name;
    std::string prefs;   // the whole prefs.json
    const char* reason;  // in the one line
};

class ProfileToolDamaged : public ::testing::TestWithParam<Damaged> {};

// Runs dump, a plain set and a forced set on the same damage. The snapshot is taken before the
// first run, so each refusal is measured against the untouched folder.
TEST_P(ProfileToolDamaged, DumpAndSetRefuseAndTouchNothingForceNewKeepsOneBackup) {
    const Damaged& c = GetParam();
    TempFolder dir;
    const std::string data = dir / "data";
    ASSERT_TRUE(eng::Files::CreateFolders(data));
    ASSERT_TRUE(eng::Files::WriteText(data + "/prefs.json", c.prefs));
    const auto before = Snapshot(data);

    const ToolRun dump = Tool("--data-dir " + data + " dump");
    EXPECT_EQ(dump.status, 1) << dump.out;
    EXPECT_NE(dump.out.find(c.reason), std::string::npos) << dump.out;
    EXPECT_EQ(std::count(dump.out.begin(), dump.out.end(), '\n'), 1) << dump.out;
    EXPECT_LT(dump.out.size(), 400u);
    EXPECT_EQ(Snapshot(data), before) << "dump changed the data folder";

    const ToolRun set = Tool("--data-dir " + data + " set Money 5");
    EXPECT_EQ(set.status, 1) << set.out;
    // The refusal has to name the option that gets the user out of it.
    EXPECT_NE(set.out.find("--force-new"), std::string::npos) << set.out;
    EXPECT_EQ(Snapshot(data), before) << "a refused set changed the data folder";

    // Starting over, twice on the same damage: the second time adds no backup.
    const auto backups = [&data] {
        // Counts the files with "broken" in their name; each match adds 1.
        int n = 0;
        for (const auto& e : fs::directory_iterator(data))
            n += e.path().filename().string().find("broken") != std::string::npos;
        return n;
    };
    int first = 0;
    for (int round = 0; round < 2; ++round) {
        // Puts the same damaged bytes back, since the forced set of the round before has replaced
        // them with a good store.
        ASSERT_TRUE(eng::Files::WriteText(data + "/prefs.json", c.prefs));
        const ToolRun force = Tool("--data-dir " + data + " set --force-new Money 5");
        EXPECT_EQ(force.status, 0) << force.out;
        // Only the first round sets the mark; the count after the second must equal it.
        if (round == 0) first = backups();
    }
    EXPECT_GE(first, 1);
    EXPECT_EQ(backups(), first);
    // Dumping again proves that the forced set left a store the tool itself can read.
    const ToolRun after = Tool("--data-dir " + data + " dump");
    EXPECT_EQ(after.status, 0) << after.out;
    EXPECT_NE(after.out.find("\"Key\":\"Money\",\"Value\":\"5\""), std::string::npos) << after.out;
}

// Holds Level but no Money, so a test can tell a kept item from an added one.
const std::string good = R"({"realtimeSinceStartup":1,"items":[{"Key":"Level","Value":"7"}]})";

// The damage sits at different depths: in prefs.json itself, in the encrypted text, or in the JSON
// that comes out of it. For the missing block, 40 spaces lengthen the text before the cut; 64
// characters of base64 are 48 bytes, three whole AES blocks, so the cut does not fall inside a
// block. In the last case both copies are good, so the repeat alone must be refused.
INSTANTIATE_TEST_SUITE_P(
    Stores, ProfileToolDamaged,
    ::testing::Values(
        Damaged{"profile_is_a_number_json", Prefs(Quoted(Encrypted("42"))), "expected an object"},
        Damaged{"profile_is_a_list", Prefs(Quoted(Encrypted("[1,2]"))), "expected an object"},
        Damaged{"an_item_is_null", Prefs(Quoted(Encrypted(R"({"items":[null]})"))),
                "items[0]: expected an object"},
        Damaged{"ciphertext_missing_its_last_block",
                Prefs(Quoted(Encrypted(good + std::string(40, ' ')).substr(0, 64))), "profile"},
        Damaged{"not_base64", Prefs(Quoted("%%%")), "does not decrypt"},
        Damaged{"store_cut_inside_the_profile", Prefs("\"" + Encrypted(good).substr(0, 30)), "damaged"},
        Damaged{"profile_value_is_a_number", Prefs("42"), "not a text"},
        Damaged{
            "profile_given_twice",
            "{\"profile\": " + Quoted(Encrypted(good)) + ", \"profile\": " + Quoted(Encrypted(good)) + "}",
            "more than once"}),
    [](const auto& param) { return std::string(param.param.name); });

// The set runs first and the dump reads its result, so the old Level must survive next to the new
// Money.
TEST(ProfileTool, AGoodStoreDumpsAndSetsWithoutBackups) {
    TempFolder dir;
    const std::string data = dir / "data";
    ASSERT_TRUE(eng::Files::CreateFolders(data));
    ASSERT_TRUE(eng::Files::WriteText(data + "/prefs.json", Prefs(Quoted(Encrypted(good)))));
    EXPECT_EQ(Tool("--data-dir " + data + " set Money 9").status, 0);
    const ToolRun dump = Tool("--data-dir " + data + " dump");
    EXPECT_EQ(dump.status, 0) << dump.out;
    EXPECT_NE(dump.out.find("\"Key\":\"Level\",\"Value\":\"7\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("\"Key\":\"Money\",\"Value\":\"9\""), std::string::npos) << dump.out;
    // A single file means that neither a backup nor a temporary file stayed behind.
    EXPECT_EQ(Snapshot(data).size(), 1u) << "only prefs.json";
}

}  // namespace
