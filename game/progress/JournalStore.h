#pragma once
// The journal's task table: one row per task, in task id order, with the picture its row shows
// and the count that completes it. Authored in "Journal/JournalStore.json"; the scene finds the
// pictures by name in the atlas.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct Sprite;
}

struct JournalStoreItem {
    std::string iconName;
    const eng::Sprite* icon = nullptr;  // found by the scene; none without art
    int target = 1;
};

struct JournalStoreData {
    std::vector<JournalStoreItem> items;
};

class JournalStore {
public:
    static constexpr const char* Resource = "Journal/JournalStore";

    // Every row needs an icon name and a target of 1 or more; the first fault is refused with
    // the file, the row and the key in `error`.
    static std::optional<JournalStoreData> Read(std::string_view text, std::string* error = nullptr);
};
