/*
 * Parses the upgrade table and checks it on the way, stopping at the first fault. Read walks the
 * entries, and ReadPart checks one entry's keys and types, then its lists, then how they fit
 * together. A failed step returns false with the error held by the reader, and Read then drops the
 * whole table. The equal list lengths enforced here let UpgradeManager::GetPrice use one index for
 * both.
 */
#include "game/progress/UpgradeData.h"

#include "engine/io/DataReader.h"

namespace {

// A list of whole, non-negative prices.
bool ReadPrices(eng::DataReader& r, const eng::Json& list, const std::string& entry, std::vector<int>& out) {
    if (!r.IsArray(list, entry)) return false;
    for (size_t i = 0; i < list.size(); ++i) {
        const eng::Json& v = list[i];
        if (!v.is_number_integer())
            return r.Fail(eng::DataReader::Index(entry, i), "expected a whole number");
        // The range is tested as long long before the value is read as int, so 3000000000 is
        // refused instead of being narrowed.
        if (v.get<long long>() < 0 || v.get<long long>() > 1'000'000)
            return r.Fail(eng::DataReader::Index(entry, i), "must be 0 to 1000000");
        out.push_back(v.get<int>());
    }
    return true;
}

// Unlike prices, values may be fractional or negative; only their type is checked.
bool ReadValues(eng::DataReader& r, const eng::Json& list, const std::string& entry,
                std::vector<float>& out) {
    if (!r.IsArray(list, entry)) return false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_number()) return r.Fail(eng::DataReader::Index(entry, i), "expected a number");
        out.push_back(list[i].get<float>());
    }
    return true;
}

bool ReadPart(eng::DataReader& r, const eng::Json& json, const std::string& entry, UpgradeDataPart& part) {
    if (!(r.IsObject(json, entry) &&
          r.OnlyKeys(json, entry, {"ID", "icon", "priceStart", "paramStart", "price", "param"}) &&
          r.String(json, "ID", entry, part.ID, eng::DataReader::Required) &&
          r.String(json, "icon", entry, part.icon) &&
          r.Integer(json, "priceStart", entry, part.priceStart, eng::DataReader::Required) &&
          r.Number(json, "paramStart", entry, part.paramStart, eng::DataReader::Required)))
        return false;
    const eng::Json* price = eng::DataReader::Find(json, "price");
    const eng::Json* param = eng::DataReader::Find(json, "param");
    if (!price) return r.Fail(eng::DataReader::Field(entry, "price"), "missing");
    if (!param) return r.Fail(eng::DataReader::Field(entry, "param"), "missing");
    if (!ReadPrices(r, *price, eng::DataReader::Field(entry, "price"), part.price) ||
        !ReadValues(r, *param, eng::DataReader::Field(entry, "param"), part.param))
        return false;
    if (part.ID.empty()) return r.Fail(eng::DataReader::Field(entry, "ID"), "must not be empty");
    if (part.priceStart < 0)
        return r.Fail(eng::DataReader::Field(entry, "priceStart"), "must not be negative");
    // Comes before the length check, because two empty lists would pass that one as equal.
    if (part.param.empty())
        return r.Fail(eng::DataReader::Field(entry, "param"), "needs one value per level");
    // Three values with two prices are refused, with (3) in the message.
    if (part.price.size() != part.param.size())
        return r.Fail(eng::DataReader::Field(entry, "price"),
                      "needs as many entries as param (" + std::to_string(part.param.size()) + ")");
    return true;
}

}  // namespace

// The result points into data, so it holds only while that vector is not changed.
const UpgradeDataPart* UpgradeData::Find(std::string_view id) const {
    for (const UpgradeDataPart& part : data)
        if (part.ID == id) return &part;
    return nullptr;
}

std::optional<UpgradeData> UpgradeData::Read(std::string_view text, std::string& error) {
    eng::DataReader r(File);
    eng::Json doc;
    UpgradeData table;
    bool ok = r.Parse(text, doc) && r.IsObject(doc, "") && r.OnlyKeys(doc, "", {"data"});
    // The later steps test ok first, so list is not dereferenced when it is null.
    const eng::Json* list = ok ? eng::DataReader::Find(doc, "data") : nullptr;
    if (ok && !list) ok = r.Fail("data", "missing");
    ok = ok && r.IsArray(*list, "data");
    for (size_t i = 0; ok && i < list->size(); ++i) {
        UpgradeDataPart part;
        const std::string entry = eng::DataReader::Index("data", i);
        ok = ReadPart(r, (*list)[i], entry, part);
        // The part is not in the table yet, so a match is an earlier entry. Two rows with one id
        // would share a saved level, and Find would return only the first.
        if (ok && table.Find(part.ID))
            ok = r.Fail(eng::DataReader::Field(entry, "ID"), "repeats an earlier id");
        if (ok) table.data.push_back(std::move(part));
    }
    if (!ok) {
        error = r.Error();
        return std::nullopt;
    }
    return table;
}
