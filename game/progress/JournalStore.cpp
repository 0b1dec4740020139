#include "game/progress/JournalStore.h"

#include "engine/io/DataReader.h"

std::optional<JournalStoreData> JournalStore::Read(std::string_view text, std::string* error) {
    eng::DataReader r(std::string(Resource) + ".json");
    eng::Json doc;
    JournalStoreData data;
    bool ok = r.Parse(text, doc) && r.IsObject(doc, "") && r.OnlyKeys(doc, "", {"items"});
    const eng::Json* items = ok ? eng::DataReader::Find(doc, "items") : nullptr;
    if (ok && !items) ok = r.Fail("", "items: missing");
    ok = ok && r.IsArray(*items, "items");
    for (std::size_t i = 0; ok && i < items->size(); ++i) {
        const std::string entry = eng::DataReader::Index("items", i);
        const eng::Json& row = (*items)[i];
        JournalStoreItem item;
        item.target = 0;
        ok = r.IsObject(row, entry) && r.OnlyKeys(row, entry, {"icon", "target"}) &&
             r.String(row, "icon", entry, item.iconName, eng::DataReader::Required) &&
             r.Integer(row, "target", entry, item.target, eng::DataReader::Required);
        if (ok && item.target < 1) ok = r.Fail(eng::DataReader::Field(entry, "target"), "must be 1 or more");
        if (ok) data.items.push_back(std::move(item));
    }
    if (ok && data.items.empty()) ok = r.Fail("items", "no task");
    if (!ok) {
        if (error) *error = r.Error();
        return std::nullopt;
    }
    return data;
}
