// The build's key check: which keys a source uses, and which files lack them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/locale/LocalizationGenerator.h"

namespace {

using Gen = LocalizationGenerator;

// Keeps order and repeats, so comparing its result with a list also checks the order in which keys
// were found and that none was taken twice.
std::vector<std::string> KeysOf(const std::vector<Gen::KeyUse>& uses) {
    std::vector<std::string> keys;
    for (const auto& u : uses) keys.push_back(u.key);
    return keys;
}

// The source holds one line for each case. Both keys of a ternary count, and in a Send the plain
// first string is a message key just like the marked one. Calls inside comments, a class whose
// name merely ends in Localization, and a key built at run time from `name + ".shop"` must give
// nothing.
TEST(LocalizationGenerator, CollectsTheKeysOfMarksLookupsAndMessages) {
    const char* source = R"(// LocalizationComponent::Mark(title, "in.a.comment")
/* Localization::Get("in.a.block") */
LocalizationComponent::Mark(ScreenWidgets::Label(panel, "Caption", "", font), "pause.caption");
title->SetText(Localization::Get(isBall ? "lose.balls" : "lose.energy") + " " + n);
const char* Names[] = {Localization::Key("location.1")};
GameMessage::Send({"tutorial.aim", GameMessage::Key("tutorial.launch")}, nullptr, false);
MyLocalization::Get("not.ours");
LocalizationComponent::Mark(title, name + ".shop");
)";
    Gen::Keys keys;
    Gen::CollectKeys(source, "game/x.cpp", keys);
    EXPECT_EQ(KeysOf(keys.gui),
              (std::vector<std::string>{"pause.caption", "lose.balls", "lose.energy", "location.1"}));
    EXPECT_EQ(KeysOf(keys.messages), (std::vector<std::string>{"tutorial.aim", "tutorial.launch"}));
    EXPECT_EQ(keys.gui[0].where, "game/x.cpp:3");
}

TEST(LocalizationGenerator, NamesEveryFileThatLacksAKey) {
    Gen::Keys keys;
    keys.gui.push_back({"win.next", "game/scene/ResultScene.cpp:93"});
    keys.messages.push_back({"start", "game/ui/GameMessage.cpp:20"});
    const std::vector<Gen::LanguageFile> gui = {
        {"English", R"({"items": [{"key": "win.next", "value": "NEXT"}, {"key": "ok", "value": "OK"}]})"},
        {"Russian", R"({"items": [{"key": "ok", "value": "ОК"}, {"key": "extra", "value": "лишний"}]})"},
    };
    const std::vector<Gen::LanguageFile> messages = {
        {"English", R"({"items": [{"key": "start", "title": "Hi", "content": "Play"}]})"},
        {"Russian", R"({"items": [{"key": "start", "title": "Привет", "content": ""}]})"},
    };
    // Files are held against each other as well as against the used keys: "extra" is used nowhere,
    // yet English is reported because Russian has it.
    const auto problems = Gen::Check(keys, gui, messages);
    const std::vector<std::string> expected = {
        "Localization/GUI/English.json: missing \"extra\" (in Russian.json)",
        "Localization/GUI/Russian.json: missing \"win.next\" (used at game/scene/ResultScene.cpp:93)",
        "Localization/Message/Russian.json: \"start\" has an empty title or content",
    };
    // Compares the whole list, so the order of the problems counts and a needless report about
    // "ok", which both files have, would fail too.
    EXPECT_EQ(problems, expected);
}

TEST(LocalizationGenerator, RefusesUnreadableFilesAndAMissingFallback) {
    // The only entry has a key but no value, which is enough for the file to be reported.
    const std::vector<Gen::LanguageFile> gui = {{"Russian", R"({"items": [{"key": "ok"}]})"}};
    const auto problems = Gen::Check({}, gui, {});
    ASSERT_EQ(problems.size(), 3u);  // the file, and no English of either family
    EXPECT_NE(
        std::find(problems.begin(), problems.end(), "Localization/GUI: no English.json to fall back on"),
        problems.end());
    EXPECT_NE(
        std::find(problems.begin(), problems.end(), "Localization/GUI/Russian.json: items[0].value: missing"),
        problems.end());
}

}  // namespace
