// The watchdog and the bar, on a clock the test moves.
#include "tests/game/levelpack/LevelPackFixture.h"

namespace {

TEST_F(LevelPackTest, AVersionThatIsNoNumberFallsBackAfterTheWholeSpan) {
    server.Set("/version", {200, "soon"});
    WriteOldLevels("old");
    loader->CheckLevels();
    EXPECT_TRUE(loader->bar.Shown());
    EXPECT_EQ(loader->bar.InfoKey(), "loader.check");
    PumpUntil([&] { return Logged("Download Info: "); });
    EXPECT_EQ(loader->timer, 0.0f) << "the check leaves the watchdog alone";
    // A frame is at most a third of a second (the scene caps a long one); quarters add up exactly.
    for (int i = 0; i < 118; ++i) Frame(0.25f);  // 29.5 s
    EXPECT_FALSE(loader->complete);
    EXPECT_FLOAT_EQ(loader->bar.MinValue(), 0.0f);
    EXPECT_FLOAT_EQ(loader->bar.MaxValue(), 1.0f);
    EXPECT_NEAR(loader->bar.Value(), 29.5f / 30.0f, 1e-4);
    Frame(0.25f);
    EXPECT_FALSE(loader->complete);
    Frame(0.25f);  // 30 s
    EXPECT_TRUE(loader->complete) << "the archive is there: its levels are played";
    EXPECT_EQ(Level(1), "old1");
}

TEST_F(LevelPackTest, ANotNewerVersionEndsThePhaseOnTheWatchdogsNextFrame) {
    prefs->SetInt("LPV", 9);
    server.Set("/version", {200, "9"});
    WriteOldLevels("old");
    loader->CheckLevels();
    PumpUntil([&] { return loader->timer >= 30.0f; });
    EXPECT_FALSE(loader->complete);
    Frame(0.02f);
    EXPECT_TRUE(loader->complete);
}

TEST_F(LevelPackTest, ANewerVersionLeavesTheDownloadAtLeastTheTimeout) {
    prefs->SetInt("LPV", 1);
    server.Set("/version", {200, "2"});
    server.Set("/levels.zip", {200, "", true});  // never answers
    WriteOldLevels("old");
    WritePackaged("packaged");
    loader->CheckLevels();
    Frame(4.0f / 15);  // some time passes before the answer
    PumpUntil([&] { return Logged("Level pack version: 2"); });
    EXPECT_FLOAT_EQ(loader->timer, 15.0f);
    for (int i = 0; i < 59; ++i) Frame(0.25f);  // 14.75 s more
    EXPECT_FALSE(loader->complete);
    EXPECT_FALSE(Logged("Restore"));
    Frame(0.25f);
    // The watchdog gives up on the download; the old levels are whole, so they stay.
    RunToEnd();
    EXPECT_FALSE(Logged("Restore Done!"));
    EXPECT_EQ(Level(1), "old1");
}

TEST_F(LevelPackTest, TheBarCountsTheFilesAndThePhaseEndsHalfASecondAfterTheLast) {
    online = false;
    WritePackaged("packaged");
    loader->CheckLevels();
    float filledAt = -1, clock = 0;
    bool sawUnpack = false;
    for (int i = 0; i < 20000 && !loader->complete; ++i) {
        Frame(0.05f);
        clock += 0.05f;
        if (loader->bar.InfoKey() != "loader.unpack") continue;
        sawUnpack = true;
        EXPECT_FLOAT_EQ(loader->bar.MaxValue(), 6.0f) << "entries minus folders";
        if (filledAt < 0 && loader->bar.AtMaximum()) filledAt = clock;
    }
    ASSERT_TRUE(sawUnpack);
    ASSERT_TRUE(loader->complete);
    ASSERT_GE(filledAt, 0);
    // The frame that fills the bar counts towards the half second.
    EXPECT_NEAR(clock - filledAt + 0.05f, 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(loader->bar.Value(), 6.0f);
}

TEST_F(LevelPackTest, GetWorkerWorksOnce) {
    loader->GetWorker();
    loader->GetWorker();
    EXPECT_TRUE(loader->complete);
    EXPECT_EQ(completions, 1);
}

}  // namespace
