/*
 * Reads message pages from JSON and looks them up by key in file order.
 */
#include "game/ui/GameMessageData.h"

#include "engine/io/DataReader.h"

bool GameMessageData::Read(const std::string& file, std::string_view text, GameMessageData& out,
                           std::string& error) {
    eng::DataReader r(file);
    // Entries gather here and replace `out` only after the last has passed.
    GameMessageData read;
    const bool ok = r.Items(
        text, read.items, [&](const eng::Json& item, const std::string& entry, GameMessageItem& page) {
            // The chain stops at the first failed check; a key outside these three fails the
            // entry.
            return r.IsObject(item, entry) && r.OnlyKeys(item, entry, {"key", "title", "content"}) &&
                   r.String(item, "key", entry, page.key, eng::DataReader::Required) &&
                   r.String(item, "title", entry, page.title, eng::DataReader::Required) &&
                   r.String(item, "content", entry, page.content, eng::DataReader::Required);
        });
    if (!ok) {
        error = r.Error();
        return false;
    }
    out = std::move(read);
    return true;
}

// The pointer leads into `items`, so do not keep it across a Read that replaces them.
const GameMessageItem* GameMessageData::Find(std::string_view key) const {
    for (const GameMessageItem& item : items)
        if (item.key == key) return &item;
    return nullptr;
}
