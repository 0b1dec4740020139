#pragma once
// The pages of the game messages in one language, as "Localization/Message/<language>" holds
// them: {"items": [{"key": ..., "title": ..., "content": ...}]}. A message is a list of keys,
// one page each. Read all or nothing, like the interface texts.
#include <string>
#include <string_view>
#include <vector>

struct GameMessageItem {
    std::string key;
    std::string title;
    std::string content;
};

struct GameMessageData {
    static constexpr const char* Folder = "Localization/Message";

    std::vector<GameMessageItem> items;

    // False with `error` naming the file, the entry and the key; `out` is untouched then.
    static bool Read(const std::string& file, std::string_view text, GameMessageData& out,
                     std::string& error);
    // The first page with this key; none when there is no such page.
    const GameMessageItem* Find(std::string_view key) const;
};
