/*
 * Checks where the program keeps its private data: in a folder given explicitly, or else in the
 * platform's own. The constructor creates the folder, and IsReady tells whether that worked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Storage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(Storage, DataDirFlagChoosesAndCreatesTheFolder) {
    TempFolder dir;
    // Neither level exists yet, so parents are created too; the trailing slash is dropped from the
    // stored path.
    eng::Storage storage(dir / "profiles/second/");
    ASSERT_TRUE(storage.IsReady());
    EXPECT_EQ(storage.PrivateFolder(), dir / "profiles/second");
    EXPECT_TRUE(eng::Files::IsFolder(storage.PrivateFolder()));
    EXPECT_EQ(storage.PathOf("Levels"), dir / "profiles/second/Levels");
    EXPECT_EQ(storage.PreferencesFile(), dir / "profiles/second/prefs.json");
}

TEST(Storage, WithoutFlagUsesThePlatformFolder) {
    TempFolder home;
    // SDL follows XDG_DATA_HOME on Linux; point it at the test's folder, not the real home.
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    eng::Storage storage;
    // The variable is restored before the first assertion, so a failure cannot leave it changed
    // for later tests.
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");

    ASSERT_TRUE(storage.IsReady());
    EXPECT_EQ(storage.PrivateFolder(), home / "Tessaron");
}

TEST(Storage, FolderThatCannotBeMadeIsNotReady) {
    TempFolder dir;
    eng::Files::WriteText(dir / "file", "x");
    LogCapture log;
    // A regular file stands where the parent folder would have to be.
    eng::Storage storage(dir / "file/sub");
    EXPECT_FALSE(storage.IsReady());
    EXPECT_TRUE(log.Saw("cannot create"));
}

}  // namespace
