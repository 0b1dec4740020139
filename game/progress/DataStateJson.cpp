#include "game/progress/DataStateJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/JsonText.h"

namespace {

void AppendString(std::string& out, const std::string& text) { out += eng::JsonText::Write(eng::Json(text)); }

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// A string member, or empty when it is missing or null; false for another type.
bool ReadText(const eng::Json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::string DataStateJson::FloatText(float value) {
    // JSON has no infinity or NaN; the stamp and the volumes are finite in practice.
    if (!std::isfinite(value))
        value = std::isnan(value) ? 0.0f : std::copysign(std::numeric_limits<float>::max(), value);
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
    std::string why;
    std::optional<eng::Json> doc = eng::JsonText::Parse(json, &why);
    if (!doc) {
        Fail(error, "not JSON: " + why);
        return std::nullopt;
    }
    if (!doc->is_object()) {
        Fail(error, "not a JSON object");
        return std::nullopt;
    }
    DataState state;
    if (auto it = doc->find("realtimeSinceStartup"); it != doc->end() && !it->is_null()) {
        if (!it->is_number()) {
            Fail(error, "\"realtimeSinceStartup\" is not a number");
            return std::nullopt;
        }
        state.realtimeSinceStartup = static_cast<float>(it->get<double>());
    }
    if (auto it = doc->find("items"); it != doc->end() && !it->is_null()) {
        if (!it->is_array()) {
            Fail(error, "\"items\" is not an array");
            return std::nullopt;
        }
        state.items.reserve(it->size());
        for (const eng::Json& entry : *it) {
            SaveData item;
            if (!entry.is_object() || !ReadText(entry, "Key", item.Key) ||
                !ReadText(entry, "Value", item.Value)) {
                Fail(error, "entry " + std::to_string(state.items.size()) +
                                " of \"items\" is not a Key/Value text pair");
                return std::nullopt;
            }
            state.items.push_back(std::move(item));
        }
    }
    return state;
}
