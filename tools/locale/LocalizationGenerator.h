#pragma once
// The build's check of the language files. It collects the keys the code asks for, from the
// calls that mark a screen text or look one up:
//   LocalizationComponent::Mark(text, "win.next")   Localization::Get("level")
//   Localization::Key("boost.laser.title")          (a key kept in a table)
//   GameMessage::Send("start", ...)   GameMessage::Key("tutorial.aim")   (message pages)
// and refuses the files when any language lacks a key the code uses or another language has,
// so a missing translation stops the build naming the file and the key instead of showing its
// key to a player. Only string literals directly in the call's parentheses count (a ternary of
// two keys gives both); keys built at run time are the scene test's to walk.
#include <string>
#include <string_view>
#include <vector>

class LocalizationGenerator {
public:
    struct KeyUse {
        std::string key;
        std::string where;  // "game/scene/ResultScene.cpp:93"
    };
    struct LanguageFile {
        std::string name;  // "Russian"
        std::string text;
    };
    struct Keys {
        std::vector<KeyUse> gui;       // interface texts
        std::vector<KeyUse> messages;  // game message pages
    };

    // Adds the keys used in one source file (comments skipped).
    static void CollectKeys(std::string_view source, const std::string& file, Keys& keys);
    // One line per problem, sorted; empty when every language has every key.
    static std::vector<std::string> Check(const Keys& keys, const std::vector<LanguageFile>& gui,
                                          const std::vector<LanguageFile>& messages);
};
