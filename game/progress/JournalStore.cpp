/*
 * Parses the task table through eng::DataReader and hands back either all of its rows or nothing;
 * of the picture it reads just the name.
 */
#include "game/progress/JournalStore.h"

#include "engine/io/DataReader.h"

std::optional<JournalStoreData> JournalStore::Read(std::string_view text, std::string* error) {
    eng::DataReader r(std::string(Resource) + ".json");
    JournalStoreData data;
    bool ok = r.Items(
        text, data.items, [&](const eng::Json& row, const std::string& entry, JournalStoreItem& item) {
            item.target = 0;
            if (!(r.IsObject(row, entry) && r.OnlyKeys(row, entry, {"icon", "target"}) &&
                  r.String(row, "icon", entry, item.iconName, eng::DataReader::Required) &&
                  r.Integer(row, "target", entry, item.target, eng::DataReader::Required)))
                return false;
            return item.target >= 1 || r.Fail(eng::DataReader::Field(entry, "target"), "must be 1 or more");
        });
    // Asked only after a good read, so a faulty row keeps its own message. With an empty table
    // Journal::Target would give every task a target of 1.
    if (ok && data.items.empty()) ok = r.Fail("items", "no task");
    if (!ok) {
        if (error) *error = r.Error();
        return std::nullopt;
    }
    return data;
}
