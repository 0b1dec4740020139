#pragma once
// The texts of one language as its file holds them: {"items": [{"key": ..., "value": ...}]}.
// The files ship with the game, but a broken one must not leave the screens half-filled with
// another language's texts, so reading is all or nothing through the strict reader.
#include <string>
#include <string_view>
#include <vector>

struct LocaleItem {
    std::string key;
    std::string value;
};

struct LocaleData {
    std::vector<LocaleItem> items;

    // False with `error` naming the file, the entry and the key; `out` is untouched then.
    static bool Read(const std::string& file, std::string_view text, LocaleData& out, std::string& error);
};
