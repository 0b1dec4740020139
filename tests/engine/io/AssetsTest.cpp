/*
 * Writes files into a temporary folder and reads them back by relative name. Failed reads return
 * an empty result and can fill an optional error text, while text reads also drop a leading byte
 * order mark.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(Assets, ReadsWholeFilesThroughSdl) {
    TempFolder dir;
    std::vector<std::uint8_t> big(300000);
    // The varying values make lost or shifted bytes show up, which a constant fill would hide.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(eng::Files::WriteBytes(dir / "levels.zip", big));
    ASSERT_TRUE(eng::Files::CreateFolders(dir / "Localization"));
    ASSERT_TRUE(eng::Files::WriteText(dir / "Localization/GUI.json", "\xEF\xBB\xBF{\"a\":1}"));
    ASSERT_TRUE(eng::Files::WriteText(dir / "empty.txt", ""));

    eng::Assets assets(dir.Path() + "/");
    // The trailing slash given to the constructor is dropped.
    EXPECT_EQ(assets.Folder(), dir.Path());
    auto bytes = assets.ReadBytes("levels.zip");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, big);
    EXPECT_EQ(assets.ReadText("Localization/GUI.json"), "{\"a\":1}");
    // An empty file yields an empty text, which differs from the missing result of a failed read.
    EXPECT_EQ(assets.ReadText("empty.txt"), "");
    EXPECT_TRUE(assets.Exists("levels.zip"));
}

TEST(Assets, MissingOrUnreadableGivesReason) {
    TempFolder dir;
    ASSERT_TRUE(eng::Files::CreateFolders(dir / "Block"));
    eng::Assets assets(dir.Path());
    std::string error;
    EXPECT_FALSE(assets.ReadBytes("nothing.json", &error));
    EXPECT_NE(error.find("nothing.json"), std::string::npos);
    EXPECT_FALSE(assets.Exists("nothing.json"));
    // Without this, the first message would satisfy the last check.
    error.clear();
    EXPECT_FALSE(assets.ReadBytes("Block", &error));  // a folder is no file
    EXPECT_FALSE(error.empty());
}

TEST(Assets, DefaultFolderIsBesideTheProgram) {
    const std::string folder = eng::Assets::DefaultFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(folder.ends_with("assets"));
}

}  // namespace
