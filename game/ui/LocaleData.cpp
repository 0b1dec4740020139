/*
 * Parses one language's JSON into key and value pairs, refusing an item that lacks either or has
 * other keys.
 */
#include "game/ui/LocaleData.h"

#include "engine/io/DataReader.h"

bool LocaleData::Read(const std::string& file, std::string_view text, LocaleData& out, std::string& error) {
    eng::DataReader r(file);
    LocaleData read;
    const bool ok =
        r.Items(text, read.items, [&](const eng::Json& item, const std::string& entry, LocaleItem& li) {
            return r.IsObject(item, entry) && r.OnlyKeys(item, entry, {"key", "value"}) &&
                   r.String(item, "key", entry, li.key, eng::DataReader::Required) &&
                   r.String(item, "value", entry, li.value, eng::DataReader::Required);
        });
    if (!ok) {
        error = r.Error();
        return false;
    }
    // Reached after a complete read, so a failure halfway cannot replace the caller's texts.
    out = std::move(read);
    return true;
}
