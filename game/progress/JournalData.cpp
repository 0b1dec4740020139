#include "game/progress/JournalData.h"

#include "engine/io/DataReader.h"

std::optional<JournalData> JournalData::Read(std::string_view text, const std::string& file,
                                             std::string* error) {
    eng::DataReader r(file);
    eng::Json doc;
    JournalData data;
    bool ok = r.Parse(text, doc) && r.IsObject(doc, "") && r.OnlyKeys(doc, "", {"items"});
    const eng::Json* items = ok ? eng::DataReader::Find(doc, "items") : nullptr;
    if (ok && !items) ok = r.Fail("", "items: missing");
    ok = ok && r.IsArray(*items, "items");
    for (std::size_t i = 0; ok && i < items->size(); ++i) {
        const std::string entry = eng::DataReader::Index("items", i);
        const eng::Json& row = (*items)[i];
        JournalItem item;
        ok = r.IsObject(row, entry) && r.OnlyKeys(row, entry, {"title", "description"}) &&
             r.String(row, "title", entry, item.title, eng::DataReader::Required) &&
             r.String(row, "description", entry, item.description, eng::DataReader::Required);
        if (ok) data.items.push_back(std::move(item));
    }
    if (!ok) {
        if (error) *error = r.Error();
        return std::nullopt;
    }
    return data;
}
