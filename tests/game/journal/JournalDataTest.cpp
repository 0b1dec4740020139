// The journal's data: the task table and the texts of every language agree on the tasks, name
// pictures that the build packages, and a damaged file is refused with its row and key.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteAtlas.h"
#include "game/progress/JournalData.h"
#include "game/progress/JournalStore.h"

namespace {

// Checks the task table and its language texts twice over: first as packaged, then with small
// broken texts handed straight to the readers. The packaged check loads the table, looks up every
// icon in the sprite atlas, then reads each language file and holds it to the table's row count.
// Rows are paired by count alone, so two texts swapped within a language file would still pass.
TEST(JournalData, ThePackagedTableAndEveryLanguageAgreeOnTheTasks) {
    eng::Assets assets{TESSARON_ASSETS_DIR};
    eng::Resources resources{assets};
    // The atlas loads through a renderer, so a headless display comes first. Being declared before
    // the atlas, it is also destroyed after it.
    std::unique_ptr<eng::Display> display = eng::Display::OpenHeadless(64, 64);
    ASSERT_TRUE(display);
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.Load(display->Renderer(), TESSARON_ASSETS_DIR));

    std::string why;
    const std::optional<std::string> table = resources.LoadText(JournalStore::Resource);
    ASSERT_TRUE(table);
    const std::optional<JournalStoreData> store = JournalStore::Read(*table, &why);
    ASSERT_TRUE(store) << why;
    ASSERT_EQ(store->items.size(), 25u) << "one row per task id";
    for (const JournalStoreItem& item : store->items)
        EXPECT_NE(atlas.Find(item.iconName), nullptr) << item.iconName;
    for (const char* language : {"English", "Russian"}) {
        const std::string file = std::string(JournalData::Folder) + language;
        const std::optional<std::string> text = resources.LoadText(file);
        ASSERT_TRUE(text) << file;
        const std::optional<JournalData> data = JournalData::Read(*text, file, &why);
        ASSERT_TRUE(data) << why;
        ASSERT_EQ(data->items.size(), store->items.size()) << file;
        for (const JournalItem& item : data->items)
            EXPECT_FALSE(item.title.empty() || item.description.empty()) << file;
    }
}

// Each refusal must name both the file and the faulty place, so a reworded message in a reader can
// fail this test.
TEST(JournalData, ADamagedFileIsRefusedNamingTheRowAndKey) {
    struct Case {
        const char* text;
        const char* error;  // the refusal contains this
    };
    // Rows are numbered from 0: the zero target sits in the second row and is reported as
    // items[1].
    const Case tables[] = {
        {R"({"items":[{"icon":"ball","target":3},{"icon":"ball","target":0}]})",
         "items[1].target: must be 1 or more"},
        {R"({"items":[{"icon":"ball","target":3,"reward":5}]})", "items[0]"},
        {R"({"items":[{"target":3}]})", "icon"},
        {R"({"items":[]})", "no task"},
        {R"({"tasks":[]})", "tasks"},
        {R"({"items":[{"icon":"ball","target":"3"}]})", "target"},
    };
    for (const Case& c : tables) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the checks.
        std::string why;
        EXPECT_FALSE(JournalStore::Read(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.error), std::string::npos) << why;
        EXPECT_NE(why.find("Journal/JournalStore.json"), std::string::npos) << why;
    }
    std::string why;
    EXPECT_FALSE(
        JournalData::Read(R"({"items":[{"title":"A"}]})", "Localization/Journal/English.json", &why));
    EXPECT_NE(why.find("items[0]"), std::string::npos) << why;
    EXPECT_NE(why.find("description"), std::string::npos) << why;
    // The smallest valid table, with the lowest allowed target of 1, shows that the reader does
    // not refuse everything.
    EXPECT_TRUE(JournalStore::Read(R"({"items":[{"icon":"ball","target":1}]})"));
}

}  // namespace
