// Every marked text of the real screens, in every language the game ships: filled, and never
// showing its key; a change of language rebuilds the texts made in code too.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/scene/GameScene.h"
#include "game/ui/LocaleButtom.h"
#include "game/ui/Localization.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/MainMenu.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LogCapture.h"

namespace {

// Builds the real game without a display and clicks through the chooser entries, checking after
// each click that the marked texts hold a translation and that the main menu's level title was
// rebuilt. The device language is set before Build, so the start in English does not depend on the
// machine.
TEST(ScreenTexts, EveryLanguageFillsEveryMarkedTextAndTheSwitchRebuildsTheScreens) {
    LogCapture quiet;
    HeadlessGame game({.assetsDir = TESSARON_ASSETS_DIR, .display = false});
    game.test.appInfo->language = "English";
    GameSceneParts& parts = game.Build();
    Localization& loc = *parts.localization;
    ASSERT_EQ(loc.binary.size(), 2u) << "English and Russian";
    ASSERT_EQ(loc.locales.size(), loc.binary.size()) << "one chooser entry per language";
    EXPECT_EQ(Localization::Current, "English");
    ASSERT_GT(loc.source.size(), 30u) << "the screens' texts are marked";

    for (LocaleButtom* entry : loc.locales) {
        entry->Click();
        const std::string language = loc.binary[static_cast<std::size_t>(entry->id)].name;
        EXPECT_EQ(Localization::Current, language);
        for (LocalizationComponent* text : loc.source) {
            SCOPED_TRACE(language + ": " + text->GetObject().name + " \"" + text->key + "\"");
            EXPECT_FALSE(text->Source().empty());
            // Get answers a missing key with the key itself, so equality here means the language
            // lacks that text.
            EXPECT_NE(text->Source(), text->key);
        }
        EXPECT_EQ(parts.mainMenu->level->text, Localization::Get("level") + " 1");
        // Needed beside the check above: with "level" missing, both sides there would read "level
        // 1" and agree.
        EXPECT_NE(Localization::Get("level"), "level");
    }
    // Holds because the last chooser entry clicked is Russian.
    EXPECT_EQ(Localization::Current, "Russian");
    EXPECT_EQ(parts.mainMenu->level->text, "Уровень 1") << "the map's title follows the switch";
}

}  // namespace
