/*
 * Checks saving and loading of JSON state files and the typed reading of their members. Failures
 * come back as an empty result, false or the caller's fallback, so the tests look at return values
 * and at which files remain in the folder. Logging is silenced around the failures that are
 * provoked on purpose and must be switched on again afterwards, because the setting is global.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/services/JsonFile.h"
#include "engine/services/ServiceClock.h"

namespace eng {
namespace {

TEST(JsonFile, SaveReplacesWholeFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto file = folder.path / "sub" / "state.json";
    // The folder "sub" does not exist yet, so Save has to create it. The first content is over
    // 5000 characters and the second very short, so leftover bytes would spoil the later load.
    ASSERT_TRUE(JsonFile::Save(file, {{"a", 1}, {"long", std::string(5000, 'x')}}));
    ASSERT_TRUE(JsonFile::Save(file, {{"a", 2}}));
    auto loaded = JsonFile::Load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, (nlohmann::json{{"a", 2}}));
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"sub/state.json"});
}

TEST(JsonFile, UnreadableFileIsMovedAsideNotLost) {
    TempFolder folder;
    const auto file = folder.path / "state.json";
    std::ofstream(file) << "{\"a\": 1";  // cut short
    Log::SetQuiet(true);
    EXPECT_FALSE(JsonFile::Load(file));
    Log::SetQuiet(false);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"state.json.bad"});
    EXPECT_FALSE(JsonFile::Load(folder.path / "missing.json"));
}

TEST(JsonFile, MembersOfTheWrongTypeGiveTheFallback) {
    // Values are not converted: the string "7" is no number, 2.5 is no integer and 1 is no flag.
    const nlohmann::json record = {{"n", "7"}, {"i", 2.5}, {"b", 1}, {"t", 3}, {"ok", 4}};
    EXPECT_EQ(JsonFile::Number(record, "n", -1), -1);
    EXPECT_EQ(JsonFile::Integer(record, "i", -1), -1);
    EXPECT_EQ(JsonFile::Flag(record, "b", false), false);
    EXPECT_EQ(JsonFile::Text(record, "t", "x"), "x");
    EXPECT_EQ(JsonFile::Integer(record, "ok", -1), 4);
    EXPECT_EQ(JsonFile::Number(nlohmann::json::array(), "n", 9), 9);
}

TEST(JsonFile, SaveIntoAFolderThatCannotExistFails) {
    TempFolder folder;
    std::ofstream(folder.path / "plain") << "x";
    Log::SetQuiet(true);
    EXPECT_FALSE(JsonFile::Save(folder.path / "plain" / "state.json", {{"a", 1}}));
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace eng
