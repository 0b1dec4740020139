// The language choice, the texts of the screens and Get, on a small folder of language files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/services/TestAppInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/LocaleButtom.h"
#include "game/ui/Localization.h"
#include "game/ui/LocalizationComponent.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs the localization code on a temporary folder of generated language files and a one-canvas
// screen with two marked texts. The rig writes the files, builds the screen and wires Localization
// to it, but leaves Init to the test, which can first set the saved choice or the device's
// language. From there a test switches by index or by clicking a chooser entry, then reads the
// texts, the preferences and the current language. That language is class-wide state, so the rig
// resets it on destruction.
struct LocaleRig {
    TempFolder folder;
    eng::TestAppInfo app;
    eng::Scene scene;
    Localization* loc = nullptr;
    eng::Text* title = nullptr;
    eng::Text* lines = nullptr;
    eng::Object* chooser = nullptr;
    std::vector<LocaleButtom*> entries;
    std::unique_ptr<eng::Assets> assets;
    std::unique_ptr<eng::Resources> resources;
    std::unique_ptr<eng::Preferences> prefs;

    explicit LocaleRig(std::vector<std::string> languages) {
        // Write creates files but no folders, so the folder has to exist first.
        std::filesystem::create_directories(folder / "Localization/GUI");
        std::string index = "[";
        for (std::size_t i = 0; i < languages.size(); ++i) {
            const std::string& name = languages[i];
            // The values carry the language's name, so a text shows which file filled it: for
            // German, "title" gives "German title", and "two" has a br tag between "German" and
            // "lines" to exercise the line break.
            Write("Localization/GUI/" + name + ".json", R"({"items": [{"key": "title", "value": ")" + name +
                                                            R"( title"},)"
                                                            R"({"key": "two", "value": ")" +
                                                            name + R"(<br>lines"}]})");
            // The comma goes before each name but the first. The order written here is also the
            // index SwitchLocale takes: with English and Russian, 1 is Russian.
            index += (i ? ",\"" : "\"") + name + ".json\"";
        }
        Write("Localization/GUI/index.json", index + "]");
        assets = std::make_unique<eng::Assets>(folder.Path());
        resources = std::make_unique<eng::Resources>(*assets);
        prefs = std::make_unique<eng::Preferences>(folder / "prefs.json");

        eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene, "Screen");
        title = &eng::UiBuilder::CreateText(canvas.Rect(), "Title", "", nullptr, 30);
        lines = &eng::UiBuilder::CreateText(canvas.Rect(), "Lines", "", nullptr, 30);
        LocalizationComponent::Mark(*title, "title");
        LocalizationComponent::Mark(*lines, "two");
        // A hidden window's texts are filled too.
        chooser = &eng::UiBuilder::CreateRect(canvas.Rect(), "Chooser").GetObject();
        // One entry per language in the order of the index file, so entries[1] picks the second
        // language.
        for (std::size_t i = 0; i < languages.size(); ++i) {
            auto* entry = scene.CreateObject("Entry", &chooser->GetTransform()).AddComponent<LocaleButtom>();
            entry->title = &eng::UiBuilder::CreateText(canvas.Rect(), "Own", "", nullptr, 30);
            entries.push_back(entry);
        }
        chooser->SetActive(false);

        loc = scene.CreateObject("Localization").AddComponent<Localization>();
        loc->canvas = {&canvas};
        loc->localeMenu = chooser;
        loc->preferences = prefs.get();
        loc->resources = resources.get();
        loc->appInfo = &app;
        for (LocaleButtom* e : entries) {
            e->localization = loc;
            loc->locales.push_back(e);
        }
        loc->SetComponents();
    }
    // Without the reset a later test in the same process could start with this rig's language, and
    // the check of Get before Init would no longer see bare keys.
    ~LocaleRig() { Localization::ResetClassState(); }

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. Writing to the same name again replaces the file.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
};

TEST(Localization, LanguageChosenBySavedThenSystemThenEnglish) {
    struct Case {
        const char* saved;  // "" = nothing saved
        const char* system;
        const char* chosen;
    };
    const Case cases[] = {
        {"", "German", "German"},          // the device's language when there is a file for it
        {"", "Japanese", "English"},       // no file for it: English
        {"", "Unknown", "English"},        // the device cannot tell
        {"Russian", "German", "Russian"},  // the player's choice wins over the device
        {"Klingon", "German", "English"},  // a saved name without a file: English, not the device
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " / " + c.system);
        // A new rig per row keeps one row's saved choice out of the next. German comes first in
        // the list, so a fallback that merely took the first file would fail the Japanese row.
        LocaleRig rig({"German", "English", "Russian"});
        if (*c.saved) rig.prefs->SetString(Localization::LocaleKey, c.saved);
        rig.app.language = c.system;
        rig.loc->Init();
        EXPECT_EQ(Localization::Current, c.chosen);
        // The outcome is saved even when the player chose nothing: the Japanese row leaves English
        // in the preferences, and the Klingon row has its unusable name replaced.
        EXPECT_EQ(rig.prefs->GetString(Localization::LocaleKey), c.chosen);
        EXPECT_EQ(rig.title->text, std::string(c.chosen) + " title");
    }
}

TEST(Localization, GetAnswersFromTheCurrentFileAndShowsMissingKeys) {
    EXPECT_EQ(Localization::Get("title"), "title") << "before Init a key answers itself";
    LocaleRig rig({"English", "Russian"});
    rig.loc->Init();
    EXPECT_EQ(Localization::Get("title"), "English title");
    EXPECT_EQ(Localization::Get("two"), "English\nlines");
    EXPECT_EQ(Localization::Get("no.such.key"), "no.such.key");
    EXPECT_EQ(rig.lines->text, "English\nlines") << "marked texts get the line break too";
}

TEST(Localization, SwitchRefillsEveryTextThenRaisesOnceAndHidesTheChooser) {
    LocaleRig rig({"English", "Russian"});
    rig.loc->Init();
    int raised = 0;
    std::string titleWhenRaised;
    // Added after Init, so only the switch is counted. The title is copied at the moment of the
    // call: had the listener run before the refill, it would have kept "English title".
    rig.loc->switchLocale.Add([&] {
        ++raised;
        titleWhenRaised = rig.title->text;
    });
    rig.chooser->SetActive(true);
    rig.entries[1]->Click();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(titleWhenRaised, "Russian title") << "listeners run after the marked texts are filled";
    EXPECT_EQ(rig.lines->text, "Russian\nlines");
    EXPECT_FALSE(rig.chooser->ActiveSelf());
    EXPECT_EQ(Localization::Current, "Russian");
    EXPECT_EQ(rig.prefs->GetString(Localization::LocaleKey), "Russian");
    // The entries show each language's own name, which is not in the generated files and does not
    // change with the current language.
    EXPECT_EQ(rig.entries[0]->title->text, "English");
    EXPECT_EQ(rig.entries[1]->title->text, "Русский");
}

TEST(Localization, BrokenOrMissingFilesKeepWhatIsShown) {
    LocaleRig rig({"English", "Russian"});
    rig.Write("Localization/GUI/Russian.json", R"({"items": [{"key": "title"}]})");
    rig.loc->Init();
    // A failed switch changes nothing: neither the current language nor the text moves halfway.
    rig.loc->SwitchLocale(1);  // the Russian file has an item without a value
    EXPECT_EQ(Localization::Current, "English");
    EXPECT_EQ(rig.title->text, "English title");
    // Only indices 0 and 1 exist here; the refused 7 leaves English's 0 in place.
    rig.loc->SwitchLocale(7);  // no such file
    EXPECT_EQ(rig.loc->valueCurrent, 0);

    LocaleRig none({"Russian"});
    // German has no file here either, so both the device's language and the fallback fail, and the
    // index stays at -1 for no language.
    none.app.language = "German";
    none.loc->Init();  // no English to fall back on: nothing chosen, keys stay in sight
    EXPECT_EQ(none.loc->valueCurrent, -1);
    EXPECT_EQ(none.title->text, "title");
}

// GetLang needs neither a rig nor language files, and a name it does not know comes back
// unchanged.
TEST(Localization, OwnNamesOfLanguages) {
    EXPECT_EQ(Localization::GetLang("Russian"), "Русский");
    EXPECT_EQ(Localization::GetLang("French"), "Français");
    EXPECT_EQ(Localization::GetLang("Klingon"), "Klingon");
}

}  // namespace
