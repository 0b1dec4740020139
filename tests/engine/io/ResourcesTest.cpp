/*
 * Builds small resource folders on disk and loads them through an index file that lists each
 * folder's contents. A folder is listed from its index, not by scanning, so files must be written
 * before Index runs and a folder without one cannot be loaded. Text resources are looked up
 * directly by name and need no index.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Each member is built from the one before it, so their order must stay as it is.
    eng::Assets assets{dir.Path()};
    eng::Resources resources{assets};

    void Write(const std::string& name, const std::string& text) {
        // Everything before the last slash is the folder: "Block/Big/block_big.json" needs
        // "Block/Big". A name without a slash goes straight into the root.
        const auto slash = name.find_last_of('/');
        if (slash != std::string::npos) {
            ASSERT_TRUE(eng::Files::CreateFolders(dir / name.substr(0, slash)));
        }
        ASSERT_TRUE(eng::Files::WriteText(dir / name, text));
    }
    // The same index writer the build runs.
    void Index(const std::string& folder) {
        // The quotes keep paths with spaces whole, and CMake requires the -D definition to come
        // before -P.
        const std::string command = std::string("\"") + TESSARON_CMAKE_COMMAND + "\" -DFOLDER=\"" +
                                    (dir / folder) + "\" -P \"" + TESSARON_SOURCE_DIR +
                                    "/cmake/ResourceIndex.cmake\"";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
};

TEST_F(ResourcesTest, LoadsEveryTemplateOfAFolderFromTheBuildIndex) {
    Write("Block/block_steel.json", R"({"hp": 0})");
    Write("Block/block_1.json", R"({"hp": 1})");
    Write("Block/Big/block_big.json", R"({"hp": 5})");
    Write("Block/readme.txt", "not a template");
    Write("Item/item_turel.json", "{}");
    Index("Block");
    Index("Block/Big");  // an index in a sub-folder is not a resource of the parent

    auto names = resources.List("Block");
    ASSERT_TRUE(names);
    // Capitals sort before small letters, which puts "Big/" first. The list holds every file, so
    // readme.txt is in it too.
    EXPECT_EQ(*names, (std::vector<std::string>{"Big/block_big.json", "block_1.json", "block_steel.json",
                                                "readme.txt"}));

    auto blocks = resources.LoadAllJson("Block");
    // Only the three JSON files of the four listed are loaded, and their names lose both
    // sub-folder and extension.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].name, "block_big");
    EXPECT_EQ(blocks[0].json["hp"], 5);
    EXPECT_EQ(blocks[1].name, "block_1");
    EXPECT_EQ(blocks[2].name, "block_steel");
}

TEST_F(ResourcesTest, BadFileIsSkippedWithItsPathAndTheRestLoads) {
    Write("Item/item_a.json", R"({"a": 1})");
    Write("Item/item_b.json", R"({"b": )");
    Write("Item/item_c.json", R"({"c": 3})");
    Index("Item");
    // Removing it after indexing leaves a stale entry, so loading must cope with a listed file
    // that is gone as well as with the broken item_b.
    ASSERT_TRUE(eng::Files::Remove(dir / "Item/item_c.json"));  // listed, then lost

    LogCapture log;
    auto items = resources.LoadAllJson("Item");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "item_a");
    EXPECT_TRUE(log.Saw("Item/item_b.json"));
    EXPECT_TRUE(log.Saw("Item/item_c.json"));
}

TEST_F(ResourcesTest, FolderWithoutIndexIsAnError) {
    Write("Bonus/bonus_big.json", "{}");
    LogCapture log;
    EXPECT_FALSE(resources.List("Bonus"));
    EXPECT_TRUE(resources.LoadAllJson("Bonus").empty());
    EXPECT_TRUE(log.Saw("no index for folder \"Bonus\""));

    // An index that is valid JSON but not an array is refused like a missing one.
    Write("Boss/index.json", R"({"not": "a list"})");
    EXPECT_FALSE(resources.List("Boss"));
}

TEST_F(ResourcesTest, TextResourcesByNameWithoutExtension) {
    Write("Localization/GUI.json", R"({"loader.check": "Checking"})");
    Write("Localization/Message/en.txt", "hello");
    Write("Localization/Journal/ru", "bare");
    // The same call finds a .json file, a .txt file and a file with no extension.
    EXPECT_EQ(resources.LoadText("Localization/GUI"), R"({"loader.check": "Checking"})");
    EXPECT_EQ(resources.LoadText("Localization/Message/en"), "hello");
    EXPECT_EQ(resources.LoadText("Localization/Journal/ru"), "bare");

    LogCapture log;
    EXPECT_FALSE(resources.LoadText("Localization/Message/de"));
    EXPECT_TRUE(log.Saw("Localization/Message/de"));
}

}  // namespace
