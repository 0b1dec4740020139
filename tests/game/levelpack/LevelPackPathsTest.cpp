// Each way through the start's level-pack phase.
#include <filesystem>

#include "tests/game/levelpack/LevelPackFixture.h"

namespace {

// Nothing has been unpacked before this start and the device is offline, so the packaged copy is
// the one source of levels and must be used without asking the server for its version.
TEST_F(LevelPackTest, FirstStartOfflineUnpacksThePackagedCopy) {
    online = false;
    WritePackaged("packaged");
    loader->CheckLevels();
    RunToEnd();
    EXPECT_EQ(Level(1), "packaged1");
    EXPECT_EQ(Level(3), "packaged3");
    EXPECT_TRUE(eng::Files::Exists(dir / "data/levels.zip"));
    EXPECT_TRUE(Logged("Restore Done!"));
    EXPECT_TRUE(Logged("ZIP decompress: Success!"));
    EXPECT_EQ(server.Requests("/version"), 0);
    // GetInt falls back to 0, so this holds whether the key was left unwritten or 0 was stored:
    // unpacking the packaged copy must not record a server version.
    EXPECT_EQ(prefs->GetInt("LPV", 0), 0);
}

TEST_F(LevelPackTest, LaterStartOfflinePlaysTheLevelsThereAtOnce) {
    online = false;
    WriteOldLevels("old");
    WritePackaged("packaged");
    loader->CheckLevels();
    // Checked before any frame runs: with levels there and no network, CheckLevels has to finish
    // the phase within the call itself.
    EXPECT_TRUE(loader->complete) << "no frame needed";
    RunToEnd();
    EXPECT_EQ(Level(1), "old1");
    EXPECT_FALSE(Logged("Restore"));
}

// One row: what the server answers for the version, the state of the old levels, and the outcome.
// The stored version is 5 in each row, and no row may lead to a download.
struct FallbackCase {
    const char* name;
    TlsTestServer::Reply version;
    bool levelsWhole;
    const char* level;   // what level 1 reads afterwards
    const char* logged;  // nullptr: nothing went wrong, nothing of the download is logged
};

class LevelPackFallback : public LevelPackTest, public ::testing::WithParamInterface<FallbackCase> {};

// Without a newer pack, whole old levels stay and incomplete ones are replaced by the packaged
// copy, whether the server answered or failed.
TEST_P(LevelPackFallback, KeepsTheLevelsOrRestoresThePackagedCopy) {
    const FallbackCase& c = GetParam();
    loader->timeout = 1;  // the hanging request gives up after a second
    prefs->SetInt("LPV", 5);
    server.Set("/version", c.version);
    // A pack is on offer in each row, so a wrong decision to download would show up as "new1" and
    // as a counted request.
    server.Set("/levels.zip", {200, Pack("new")});
    WriteOldLevels("old");
    // One missing file is enough to give up the old levels. It lies in Location_2 while the check
    // below reads level 1, so "packaged1" shows that the whole set was restored, not just the gap
    // filled.
    if (!c.levelsWhole) std::filesystem::remove(dir / "data/Levels/Location_2/002.json");
    WritePackaged("packaged");
    loader->CheckLevels();
    // The clock follows real time here, as in the game: the request's time-out is real.
    auto last = std::chrono::steady_clock::now();
    // The cap ends the loop even if the phase does not complete, so a stuck loader fails the
    // checks instead of hanging the test.
    for (int i = 0; i < 20000 && !loader->complete; ++i) {
        const auto now = std::chrono::steady_clock::now();
        Frame(std::chrono::duration<float>(now - last).count());
        last = now;
    }
    RunToEnd();
    EXPECT_EQ(Level(1), c.level);
    if (c.logged)
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
    else
        EXPECT_FALSE(Logged("Download"));
    EXPECT_EQ(server.Requests("/levels.zip"), 0);
    // A lower answer such as 4 must not overwrite the stored 5, and neither may a failed request.
    EXPECT_EQ(prefs->GetInt("LPV", 0), 5);
}

// The "5\n" row also checks that a line break after the number does not spoil the comparison with
// the stored 5.
INSTANTIATE_TEST_SUITE_P(
    Rows, LevelPackFallback,
    ::testing::Values(
        FallbackCase{"not_newer", {200, "5\n"}, true, "old1", nullptr},
        FallbackCase{"not_newer_levels_not_whole", {200, "4"}, false, "packaged1", "Restore Done!"},
        FallbackCase{"request_fails", {404, "gone"}, true, "old1", "Download Info: HTTP 404"},
        FallbackCase{
            "request_fails_levels_not_whole", {503, ""}, false, "packaged1", "Download Info: HTTP 503"},
        FallbackCase{"request_times_out", {200, "", true}, true, "old1", "Download Info: "}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelPackTest, NewerPackIsDownloadedAndReplacesTheOldLevels) {
    prefs->SetInt("LPV", 5);
    server.Set("/version", {200, "6"});
    server.Set("/levels.zip", {200, Pack("new")});
    WriteOldLevels("old");
    // The new pack has no such file. Unpacking over the old folder would leave it behind, so its
    // absence later proves a real replacement.
    ASSERT_TRUE(eng::Files::WriteText(dir / "data/Levels/Location_1/003.json", "stale"));
    WritePackaged("packaged");
    loader->CheckLevels();
    RunToEnd();
    EXPECT_EQ(Level(1), "new1");
    EXPECT_EQ(Level(3), "new3");
    EXPECT_EQ(Level(1, "002.json"), "new1");
    EXPECT_FALSE(eng::Files::Exists(dir / "data/Levels/Location_1/003.json"))
        << "the levels are replaced whole";
    EXPECT_EQ(prefs->GetInt("LPV", 0), 6);
    EXPECT_EQ(server.Requests("/levels.zip"), 1);
    EXPECT_FALSE(Logged("Restore"));
    // In this order.
    const std::vector<std::string> expected{"Level pack version: 6", "Download Done!",
                                            "ZIP decompress: Success!"};
    std::vector<std::string> seen;
    // Other log lines in between are ignored, but a missing, repeated or swapped line makes the
    // two lists differ.
    for (const auto& line : log)
        for (const auto& e : expected)
            if (line == e) seen.push_back(line);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(std::filesystem::exists(dir / "data/Levels.next"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data/Levels.old"));
}

// The version check succeeds and only the pack itself fails. The old levels are whole, so they win
// over the packaged copy, which is there too.
TEST_F(LevelPackTest, NewerPackWhoseDownloadFailsKeepsTheWholeOldLevels) {
    prefs->SetInt("LPV", 5);
    server.Set("/version", {200, "6"});
    server.Set("/levels.zip", {500, "broken"});
    WriteOldLevels("old");
    WritePackaged("packaged");
    loader->CheckLevels();
    RunToEnd();
    // With 6 stored, the same answer from the server at the next start no longer counts as newer.
    EXPECT_EQ(prefs->GetInt("LPV", 0), 6) << "stored before the download, so not retried";
    EXPECT_TRUE(Logged("Download File: HTTP 500"));
    EXPECT_FALSE(Logged("Restore Done!")) << "the last good levels stay";
    EXPECT_EQ(Level(1), "old1");
}

// Neither old levels nor a packaged copy exist, yet the phase must still end instead of waiting
// for levels that cannot come.
TEST_F(LevelPackTest, RestoreFailingEndsThePhaseWithoutLevels) {
    online = false;  // first start, and the packaged copy is missing
    loader->CheckLevels();
    RunToEnd();
    EXPECT_TRUE(Logged("Restore Zip Error: "));
    EXPECT_EQ(Level(1), "<none>");
}

TEST_F(LevelPackTest, MaliciousArchiveIsRefusedAndTheOldLevelsStay) {
    prefs->SetInt("LPV", 1);
    server.Set("/version", {200, "2"});
    // Seen from data/Levels, the first entry leads to data/escape.json and the second, by way of
    // Location_2, to data/x.json. The other entries are ordinary, so the test shows that one bad
    // path rejects the whole archive.
    server.Set("/levels.zip",
               {200, Pack("evil", {{"../escape.json", "out"}, {"Location_2/../../x.json", "out"}})});
    WriteOldLevels("old");
    loader->CheckLevels();
    RunToEnd();
    EXPECT_TRUE(Logged("ZIP decompress: Error!"));
    EXPECT_EQ(Level(1), "old1");
    EXPECT_EQ(Level(2), "old2");
    EXPECT_FALSE(std::filesystem::exists(dir / "data/escape.json"));
    // The file would land here if the leading ".." were dropped and the entry unpacked anyway.
    EXPECT_FALSE(std::filesystem::exists(dir / "data/Levels/escape.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data/x.json"));
}

TEST_F(LevelPackTest, APackWithAFolderTooManyIsRefusedAndThePhaseStillEnds) {
    prefs->SetInt("LPV", 1);
    server.Set("/version", {200, "2"});
    server.Set("/levels.zip", {200, Pack("new", {{"Location_4", "", true}})});
    WriteOldLevels("old");
    loader->CheckLevels();
    RunToEnd();
    EXPECT_EQ(Level(1), "old1");
    EXPECT_TRUE(Logged("unexpected entry \"Location_4\""));
    // The refused pack leaves the bar short of its maximum, so the end of the phase must not
    // depend on a full bar.
    EXPECT_LT(loader->bar.Value(), loader->bar.MaxValue());
}

}  // namespace

// An update of the app ships another packaged copy: levels that came from the packaged copy are
// replaced by the new one at the next start, online or not; downloaded levels stay (the
// server's version numbers decide those), and an unchanged copy is not unpacked again.
struct UpdateCase {
    const char* name;
    bool firstFromDownload;  // else the first start unpacks the packaged copy
    bool packagedChanges;
    bool onlineAfter;
    const char* pack;  // the pack whose levels are there after the second start
};

class LevelPackAppUpdate : public LevelPackTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(LevelPackAppUpdate, ReplacesOnlyLevelsThatCameFromAnOlderPackagedCopy) {
    const UpdateCase& c = GetParam();
    // The stored version starts at 0, so "1" makes the first start download, while "0" is not
    // newer and keeps the packaged rows free of downloads even when online.
    server.Set("/version", {200, c.firstFromDownload ? "1" : "0"});
    server.Set("/levels.zip", {200, Pack("download")});
    online = c.firstFromDownload;
    WritePackaged("first");
    loader->CheckLevels();
    RunToEnd();
    ASSERT_EQ(Level(1), c.firstFromDownload ? "download1" : "first1");

    if (c.packagedChanges) WritePackaged("second");
    online = c.onlineAfter;
    // The second start works on the folder and preferences the first one left behind, which is how
    // it can tell where the levels came from.
    Start();
    loader->CheckLevels();
    RunToEnd();
    const std::string pack = c.pack;
    EXPECT_EQ(Level(1), pack + "1");
    EXPECT_EQ(Level(3, "002.json"), pack + "3");
    EXPECT_EQ(Logged("Packaged levels changed"), pack == "second");
    // The first start may have logged an unpacking as well, so this check relies on Start()
    // beginning with an empty log.
    EXPECT_EQ(Logged("ZIP decompress"), pack == "second") << "an unchanged copy stays packed";
}

// The last row changes the packaged copy too, yet expects no replacement, because its levels were
// downloaded.
INSTANTIATE_TEST_SUITE_P(Rows, LevelPackAppUpdate,
                         ::testing::Values(UpdateCase{"packaged_changed_offline", false, true, false,
                                                      "second"},
                                           UpdateCase{"packaged_changed_online", false, true, true, "second"},
                                           UpdateCase{"packaged_same", false, false, false, "first"},
                                           UpdateCase{"downloaded_stay", true, true, false, "download"}),
                         [](const auto& param) { return std::string(param.param.name); });
