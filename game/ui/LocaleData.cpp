#include "game/ui/LocaleData.h"

#include "engine/io/DataReader.h"

bool LocaleData::Read(const std::string& file, std::string_view text, LocaleData& out, std::string& error) {
    eng::DataReader r(file);
    eng::Json doc;
    LocaleData read;
    bool ok = r.Parse(text, doc) && r.IsObject(doc, "") && r.OnlyKeys(doc, "", {"items"});
    const eng::Json* items = ok ? eng::DataReader::Find(doc, "items") : nullptr;
    if (ok && !items) ok = r.Fail("items", "missing");
    ok = ok && r.IsArray(*items, "items");
    for (std::size_t i = 0; ok && i < items->size(); ++i) {
        const std::string entry = eng::DataReader::Index("items", i);
        const eng::Json& item = (*items)[i];
        LocaleItem li;
        ok = r.IsObject(item, entry) && r.OnlyKeys(item, entry, {"key", "value"}) &&
             r.String(item, "key", entry, li.key, eng::DataReader::Required) &&
             r.String(item, "value", entry, li.value, eng::DataReader::Required);
        if (ok) read.items.push_back(std::move(li));
    }
    if (!ok) {
        error = r.Error();
        return false;
    }
    out = std::move(read);
    return true;
}
