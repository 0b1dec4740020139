/*
 * Parses one language's texts through eng::DataReader and hands back either the full list or
 * nothing.
 */
#include "game/progress/JournalData.h"

#include "engine/io/DataReader.h"

std::optional<JournalData> JournalData::Read(std::string_view text, const std::string& file,
                                             std::string* error) {
    eng::DataReader r(file);
    JournalData data;
    const bool ok =
        r.Items(text, data.items, [&](const eng::Json& row, const std::string& entry, JournalItem& item) {
            return r.IsObject(row, entry) && r.OnlyKeys(row, entry, {"title", "description"}) &&
                   r.String(row, "title", entry, item.title, eng::DataReader::Required) &&
                   r.String(row, "description", entry, item.description, eng::DataReader::Required);
        });
    // A bad row refuses the whole file: leaving it out instead would shift the later texts to the
    // wrong task ids.
    if (!ok) {
        if (error) *error = r.Error();
        return std::nullopt;
    }
    return data;
}
