/*
 * Turns a profile into compact JSON text and back. Write assembles the text by hand, which fixes
 * the member order, and leaves only the strings to the engine's JSON writer. Parse carries one ok
 * flag through its steps, so the first failure ends the reading and its reason is the one
 * reported.
 */
#include "game/progress/DataStateJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/DataReader.h"
#include "engine/io/JsonText.h"

namespace {

void AppendString(std::string& out, const std::string& text) { out += eng::JsonText::Write(eng::Json(text)); }

void Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

}  // namespace

// NaN becomes 0 and an infinity becomes the largest finite float of its sign, so the result is a
// valid JSON number for any input.
std::string DataStateJson::FloatText(float value) {
    // JSON has no infinity or NaN; the stamp and the volumes are finite in practice.
    if (!std::isfinite(value))
        value = std::isnan(value) ? 0.0f : std::copysign(std::numeric_limits<float>::max(), value);
    // Ample for the shortest form of any float, which takes about 15 characters at most.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string DataStateJson::Write(const DataState& state) {
    std::string out = "{\"realtimeSinceStartup\":" + FloatText(state.realtimeSinceStartup) + ",\"items\":[";
    for (std::size_t i = 0; i < state.items.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"Key\":";
        AppendString(out, state.items[i].Key);
        out += ",\"Value\":";
        AppendString(out, state.items[i].Value);
        out += '}';
    }
    out += "]}";
    return out;
}

std::optional<DataState> DataStateJson::Parse(std::string_view json, std::string* error) {
    eng::DataReader r("profile");
    eng::Json doc;
    DataState state;
    bool ok = r.Parse(json, doc) && r.IsObject(doc, "") &&
              r.Number(doc, "realtimeSinceStartup", "", state.realtimeSinceStartup);
    // A document without items keeps ok true and yields an empty list; after a failure the search
    // is skipped.
    if (const eng::Json* items = ok ? eng::DataReader::Find(doc, "items") : nullptr) {
        ok = r.IsArray(*items, "items");
        if (ok) state.items.reserve(items->size());
        for (std::size_t i = 0; ok && i < items->size(); ++i) {
            const std::string at = eng::DataReader::Index("items", i);
            const eng::Json& entry = (*items)[i];
            SaveData item;
            ok = r.IsObject(entry, at) && r.String(entry, "Key", at, item.Key) &&
                 r.String(entry, "Value", at, item.Value);
            // Also reached by an entry that failed, but then the whole state is dropped below.
            state.items.push_back(std::move(item));
        }
    }
    if (!ok) {
        Fail(error, r.Error());
        return std::nullopt;
    }
    return state;
}
