#include "game/ui/GameMessageData.h"

#include "engine/io/DataReader.h"

bool GameMessageData::Read(const std::string& file, std::string_view text, GameMessageData& out,
                           std::string& error) {
    eng::DataReader r(file);
    eng::Json doc;
    GameMessageData read;
    bool ok = r.Parse(text, doc) && r.IsObject(doc, "") && r.OnlyKeys(doc, "", {"items"});
    const eng::Json* items = ok ? eng::DataReader::Find(doc, "items") : nullptr;
    if (ok && !items) ok = r.Fail("items", "missing");
    ok = ok && r.IsArray(*items, "items");
    for (std::size_t i = 0; ok && i < items->size(); ++i) {
        const std::string entry = eng::DataReader::Index("items", i);
        const eng::Json& item = (*items)[i];
        GameMessageItem page;
        ok = r.IsObject(item, entry) && r.OnlyKeys(item, entry, {"key", "title", "content"}) &&
             r.String(item, "key", entry, page.key, eng::DataReader::Required) &&
             r.String(item, "title", entry, page.title, eng::DataReader::Required) &&
             r.String(item, "content", entry, page.content, eng::DataReader::Required);
        if (ok) read.items.push_back(std::move(page));
    }
    if (!ok) {
        error = r.Error();
        return false;
    }
    out = std::move(read);
    return true;
}

const GameMessageItem* GameMessageData::Find(std::string_view key) const {
    for (const GameMessageItem& item : items)
        if (item.key == key) return &item;
    return nullptr;
}
