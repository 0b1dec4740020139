/*
 * Scans C++ source text for the keys it asks for and compares them with the keys of the language
 * files. CollectKeys blanks the comments, finds the known calls by plain text search and adds the
 * literals in their parentheses to `keys`; it has to run for every source file before Check is
 * called. Check reads the files into one key set per language, noting repeats and empty texts on
 * the way, and hands the sets to Compare to find the gaps. Interface texts and message pages are
 * kept apart throughout.
 */
#include "tools/locale/LocalizationGenerator.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "game/ui/GameMessageData.h"
#include "game/ui/LocaleData.h"

namespace {

constexpr const char* English = "English";

// The source with comments blanked (lines kept, so positions still give line numbers).
std::string WithoutComments(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Literals are stepped over whole, so a // inside a string doesn't blank the rest of its
        // line. A backslash skips the character after it, so an escaped quote doesn't end the
        // literal.
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            for (++i; i < out.size() && out[i] != quote; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            // A comment that is never closed is blanked to the end of the text. Otherwise the loop
            // stops at the closing mark, whose two characters are then blanked together.
            for (; i < out.size() && out.compare(i, 2, "*/") != 0; ++i)
                if (out[i] != '\n') out[i] = ' ';
            if (i < out.size()) out[i] = out[i + 1] = ' ', ++i;
        }
    }
    return out;
}

// The string literals at the top level of the call whose "(" is at `open`.
std::vector<std::pair<std::string, std::size_t>> TopLevelLiterals(const std::string& s, std::size_t open) {
    std::vector<std::pair<std::string, std::size_t>> found;
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0) break;
        } else if (c == ';') {
            break;  // not a call after all
        } else if (c == '"' || c == '\'') {
            const std::size_t start = i;
            std::string text;
            // Character literals are read through as well, though never kept, so that a
            // parenthesis or semicolon inside quotes changes neither the depth nor the end of the
            // scan.
            for (++i; i < s.size() && s[i] != c; ++i) {
                if (s[i] == '\\' && i + 1 < s.size()) ++i;
                text += s[i];
            }
            // A piece of a key built at run time (`name + ".shop"`) is no key.
            std::size_t before = start, after = i + 1;
            while (before > 0 && std::isspace(static_cast<unsigned char>(s[before - 1]))) --before;
            while (after < s.size() && std::isspace(static_cast<unsigned char>(s[after]))) ++after;
            const bool joined = (before > 0 && s[before - 1] == '+') || (after < s.size() && s[after] == '+');
            // Depth 1 is directly inside the call's own parentheses. In Mark(text,
            // Localization::Get("ok")) the literal is at depth 2 and is not taken for Mark; the
            // search for Get finds it.
            if (c == '"' && depth == 1 && !text.empty() && !joined) found.push_back({text, start});
        }
    }
    return found;
}

int LineOf(const std::string& s, std::size_t at) {
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Every key of every file, and the problems of reading them.
using KeySets = std::map<std::string, std::set<std::string>>;

void Compare(const KeySets& files, const std::vector<LocalizationGenerator::KeyUse>& used,
             const std::string& folder, std::vector<std::string>& problems) {
    std::map<std::string, std::string> wanted;  // key -> where it comes from
    // emplace keeps the first entry for a key, so a place in the code wins over a file name, and a
    // key used twice is named by its first use.
    for (const auto& use : used) wanted.emplace(use.key, "used at " + use.where);
    for (const auto& [name, keys] : files)
        for (const std::string& key : keys) wanted.emplace(key, "in " + name + ".json");
    // A key that stands in English.json alone and is used nowhere is still wanted: every other
    // language gets a line for it ending in "(in English.json)".
    for (const auto& [name, keys] : files)
        for (const auto& [key, from] : wanted)
            if (!keys.contains(key))
                problems.push_back(folder + "/" + name + ".json: missing \"" + key + "\" (" + from + ")");
}

}  // namespace

void LocalizationGenerator::CollectKeys(std::string_view source, const std::string& file, Keys& keys) {
    const std::string s = WithoutComments(source);
    struct Call {
        std::string_view name;
        std::vector<KeyUse> Keys::*into;
    };
    const Call calls[] = {
        {"LocalizationComponent::Mark(", &Keys::gui}, {"Localization::Get(", &Keys::gui},
        {"Localization::Key(", &Keys::gui},           {"GameMessage::Send(", &Keys::messages},
        {"GameMessage::Key(", &Keys::messages},
    };
    for (const Call& call : calls) {
        for (std::size_t at = s.find(call.name); at != std::string::npos; at = s.find(call.name, at + 1)) {
            // "Localization::Get(" inside "XLocalization::Get(" is another name.
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(s[at - 1])) || s[at - 1] == '_')) continue;
            // Each name ends in "(", so this offset is the opening parenthesis, from which
            // TopLevelLiterals counts its depth.
            for (const auto& [key, pos] : TopLevelLiterals(s, at + call.name.size() - 1))
                (keys.*call.into).push_back({key, file + ":" + std::to_string(LineOf(s, pos))});
        }
    }
}

std::vector<std::string> LocalizationGenerator::Check(const Keys& keys, const std::vector<LanguageFile>& gui,
                                                      const std::vector<LanguageFile>& messages) {
    std::vector<std::string> problems;
    KeySets guiKeys, messageKeys;
    const std::string guiFolder = "Localization/GUI", messageFolder = GameMessageData::Folder;
    for (const LanguageFile& f : gui) {
        const std::string file = guiFolder + "/" + f.name + ".json";
        LocaleData data;
        std::string error;
        if (!LocaleData::Read(file, f.text, data, error)) {
            problems.push_back(error);
            continue;
        }
        // The set is made only after a successful read, so an unreadable file adds its error but
        // not a further line for every key.
        std::set<std::string>& set = guiKeys[f.name];
        for (const LocaleItem& item : data.items) {
            if (!set.insert(item.key).second) problems.push_back(file + ": \"" + item.key + "\" twice");
            if (item.value.empty()) problems.push_back(file + ": \"" + item.key + "\" has an empty text");
        }
    }
    for (const LanguageFile& f : messages) {
        const std::string file = messageFolder + "/" + f.name + ".json";
        GameMessageData data;
        std::string error;
        if (!GameMessageData::Read(file, f.text, data, error)) {
            problems.push_back(error);
            continue;
        }
        std::set<std::string>& set = messageKeys[f.name];
        for (const GameMessageItem& item : data.items) {
            if (!set.insert(item.key).second) problems.push_back(file + ": \"" + item.key + "\" twice");
            if (item.title.empty() || item.content.empty())
                problems.push_back(file + ": \"" + item.key + "\" has an empty title or content");
        }
    }
    if (!guiKeys.contains(English))
        problems.push_back(guiFolder + ": no " + English + ".json to fall back on");
    if (!messageKeys.contains(English))
        problems.push_back(messageFolder + ": no " + English + ".json to fall back on");
    Compare(guiKeys, keys.gui, guiFolder, problems);
    Compare(messageKeys, keys.messages, messageFolder, problems);
    // Compare goes through just the languages it has a set for, so one with no message file at all
    // would pass unnoticed there; this loop names it.
    for (const auto& [name, set] : guiKeys)
        if (!messageKeys.contains(name))
            problems.push_back(messageFolder + ": no " + name + ".json for " + name);
    // Problems were gathered by kind and in the order the files were given; sorting brings the
    // lines of one file together and makes the output repeatable.
    std::sort(problems.begin(), problems.end());
    return problems;
}
