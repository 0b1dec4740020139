/*
 * Loads a JSON object into a map of typed values, serves reads and changes from that map, and
 * writes it back whole on Flush. The constructor runs Load, which sorts entries by type and hands
 * a damaged file's bytes to KeepAside. `writable` carries the outcome to Flush, which refuses to
 * replace a file that has no copy. `dirty` is raised by changes and cleared only by a successful
 * write, so loading alone, even with entries dropped, does not make Flush touch the file.
 */
#include "engine/io/Preferences.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Backups.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace eng {
namespace fs = std::filesystem;

Preferences::Preferences(std::string filePath, Access access)
    : path(std::move(filePath)), readOnly(access == Access::ReadOnly) {
    // Has to precede Load, which may withdraw the permission.
    writable = !readOnly;
    Load();
}

void Preferences::Load() {
    std::error_code ec;
    if (!fs::exists(path, ec)) return;  // a first start: nothing stored yet

    std::string error;
    const auto bytes = Files::ReadBytes(path, &error);
    if (!bytes) {
        problem = error;
        if (!readOnly) writable = false;  // nothing to copy, so nothing may replace it
        Log::Error("Preferences: " + path + " cannot be read (" + error + "); the store will not be written");
        return;
    }
    const std::string text(bytes->begin(), bytes->end());
    // Keys given twice are noted: a reader would silently get one of them.
    std::set<std::string, std::less<>> seen;
    // Depth 1 means the keys of the outermost object. In {"a":1,"b":{"a":2},"a":3} the inner "a"
    // comes at depth 2 and is ignored, while the last one fails to insert into `seen` and is
    // noted. Returning true keeps each parsed element in the document.
    const Json::parser_callback_t noteKeys = [&](int depth, nlohmann::json::parse_event_t event,
                                                 Json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1 && parsed.is_string() &&
            !seen.insert(parsed.get<std::string>()).second)
            duplicated.insert(parsed.get<std::string>());
        return true;
    };
    // The `false` turns exceptions off, so malformed text yields a discarded value. That form
    // carries no message, which is why the failure path parses a second time.
    Json json = Json::parse(text, noteKeys, false);
    if (json.is_discarded() || !json.is_object()) {
        std::optional<Json> again = JsonText::Parse(text, &error);  // for the reason
        KeepAside(text, again ? "not a JSON object" : error, true);
        return;
    }

    // Keep every good entry; an entry of a type this store never writes means someone else
    // touched the file, so keep a copy of it as it was before a flush drops those entries.
    int dropped = 0;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            // GetInt answers 0 for a number outside the int range, and comparing with the original
            // tells that from a real 0: 3000000000 gives 0, which differs, so the entry is
            // dropped, while a stored 0 is equal and stays.
            const int v = JsonText::GetInt(json, key, 0);
            if (Json(v) == value) {
                values[key] = v;
                continue;
            }
        } else if (value.is_number_float()) {
            // The spelling in the file decides the type: 2 loads as int, 2.0 as float.
            values[key] = value.get<float>();
            continue;
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
            continue;
        }
        // Reached by true, false, null, lists, nested objects and whole numbers that do not fit an
        // int.
        ++dropped;
    }
    // Both this and the duplicate check can apply to one file. The second call passes the same
    // bytes, so it finds the first copy again, and `problem` keeps the first reason.
    if (dropped > 0) KeepAside(text, std::to_string(dropped) + " entries of unknown type", false);
    if (!duplicated.empty())
        KeepAside(text, "the key \"" + *duplicated.begin() + "\" is there more than once", false);
}

// Returns whether a copy exists. Load ignores the result, because the part that matters later is
// `writable`, cleared here when the copy fails.
bool Preferences::KeepAside(const std::string& bytes, std::string_view reason, bool startEmpty) {
    if (problem.empty()) problem = std::string(reason);
    // A read-only store only records the problem; its `writable` is false from the start.
    if (readOnly) return false;
    std::string error;
    if (std::optional<std::string> copy = Backups::Keep(path + ".broken-", "", bytes, &error)) {
        backupPath = *copy;
        Log::Error("Preferences: " + path + " is unreadable (" + std::string(reason) + "); kept it as " +
                   *copy + (startEmpty ? " and started empty" : " and kept the readable entries"));
        return true;
    }
    // Without a copy of the old file, writing over it would lose it for good.
    writable = false;
    Log::Error("Preferences: " + path + " is unreadable (" + std::string(reason) +
               ") and could not be kept aside (" + error + "); the store will not be written");
    return false;
}

template <typename T>
void Preferences::Set(std::string_view key, T value) {
    // The map's transparent comparison allows lookup by string_view, so a key string is built only
    // for a new entry.
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), Value(std::move(value)));
    } else {
        // The type counts as part of the value: replacing int 1 by float 1.0 finds no old float
        // and is a change, while setting the same int again leaves `dirty` alone and spares a
        // write.
        if (const T* old = std::get_if<T>(&it->second); old && *old == value) return;
        it->second = Value(std::move(value));
    }
    dirty = true;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
// Copies the view into a std::string, since the map has to own its text and string is the type the
// variant holds.
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = values.find(key);
    const int* v = it == values.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values.find(key);
    // There is no conversion between types: a key holding int 2 gives the default here, not 2.0.
    const float* v = it == values.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values.find(key);
    const std::string* v = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

bool Preferences::HoldsText(std::string_view key) const {
    auto it = values.find(key);
    return it != values.end() && std::holds_alternative<std::string>(it->second);
}

std::string Preferences::ValueText(std::string_view key) const {
    auto it = values.find(key);
    // A stored empty text comes out as two quote characters, so it can be told from a missing key.
    if (it == values.end()) return {};
    return std::visit([](const auto& v) { return JsonText::Write(Json(v)); }, it->second);
}

bool Preferences::Duplicated(std::string_view key) const { return duplicated.find(key) != duplicated.end(); }

void Preferences::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    // Deleting an absent key is no change and causes no write.
    if (it == values.end()) return;
    values.erase(it);
    dirty = true;
}

bool Preferences::Flush() {
    // This comes before the permission check, so a read-only store without changes flushes
    // successfully.
    if (!dirty) return true;
    if (!writable) {
        Log::Error("Preferences: not writing " + path +
                   (readOnly ? ": opened read-only" : ": the unreadable old file could not be kept aside"));
        return false;
    }
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        if (const float* f = std::get_if<float>(&value))
            json[key] = static_cast<double>(*f);  // written with a decimal point, so it reads back as float
        else
            std::visit([&json, &name = key](const auto& v) { json[name] = v; }, value);
    }
    const std::string text = JsonText::Write(json, 1);
    std::string error;
    if (!AtomicFile::Write(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &error,
                           &flushHooks)) {
        Log::Error("Preferences: flush failed: " + error);
        return false;
    }
    dirty = false;
    return true;
}

}  // namespace eng
