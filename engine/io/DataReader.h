#pragma once
// The one strict reader of the game's own data: templates, data tables, level files, clip and
// animator files and the stored profile all go through it. A misspelt key or a value of the wrong
// type must not load silently, so every check names the file, the entry (a path into the
// document such as "blocks[12]") and the key it refuses, and the first failure is kept as
// "<file>: <entry>.<key>: <message>". Bad input is quoted as a short excerpt only: a 10 MB string
// must not become a 10 MB log line. A null member reads as an absent one.
//
// Usage (a new template kind):
//   eng::DataReader r("Bonus/bonus_fire.json");
//   eng::Json doc;  // or a document that Resources already parsed
//   float speed = 1;
//   std::string clip;
//   const bool ok = r.Parse(text, doc) && r.IsObject(doc, "") && r.OnlyKeys(doc, "", {"speed", "clip"}) &&
//                   r.Number(doc, "speed", "", speed) && r.String(doc, "clip", "", clip,
//                   eng::DataReader::Required);
//   if (!ok) eng::Log::Error(r.Error());   // "Bonus/bonus_fire.json: speed: expected a number"
// Checks return false after recording, so a reader chains them with && and custom rules read
// `return r.Fail(entry, "must not be negative")`.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Json.h"

namespace eng {

class DataReader {
public:
    static constexpr bool Required = true;
    // Longest piece of bad input an error quotes.
    static constexpr std::size_t ExcerptLength = 40;

    explicit DataReader(std::string file) : file(std::move(file)) {}

    // Parses without exceptions; a syntax error names its line and column (a byte-order mark is
    // skipped).
    bool Parse(std::string_view text, Json& out);

    bool Fail(const std::string& entry, const std::string& message);
    const std::string& Error() const { return error; }
    bool Failed() const { return !error.empty(); }
    const std::string& File() const { return file; }

    // Keys other than these (and "comment") are refused.
    bool OnlyKeys(const Json& object, const std::string& entry,
                  std::initializer_list<std::string_view> allowed);
    bool IsObject(const Json& value, const std::string& entry);
    bool IsArray(const Json& value, const std::string& entry);

    // Optional members keep `out` when absent or null.
    bool Number(const Json& object, const char* key, const std::string& entry, float& out,
                bool required = false);
    bool Integer(const Json& object, const char* key, const std::string& entry, int& out,
                 bool required = false);
    bool Bool(const Json& object, const char* key, const std::string& entry, bool& out,
              bool required = false);
    bool String(const Json& object, const char* key, const std::string& entry, std::string& out,
                bool required = false);
    // A table file: an object that holds only an "items" array. `readOne(item, entry, one)`
    // checks and reads one entry ("items[3]"); the entries are appended to `out` in order.
    template <typename T, typename F>
    bool Items(std::string_view text, std::vector<T>& out, F readOne) {
        Json doc;
        if (!(Parse(text, doc) && IsObject(doc, "") && OnlyKeys(doc, "", {"items"}))) return false;
        const Json* items = Find(doc, "items");
        if (!items) return Fail("items", "missing");
        if (!IsArray(*items, "items")) return false;
        for (std::size_t i = 0; i < items->size(); ++i) {
            T one{};
            if (!readOne((*items)[i], Index("items", i), one)) return false;
            out.push_back(std::move(one));
        }
        return true;
    }
    // The member if present and not null, else nullptr (for lists and nested records).
    static const Json* Find(const Json& object, std::string_view key);

    static std::string Index(const std::string& entry, std::size_t i) {
        return entry + "[" + std::to_string(i) + "]";
    }
    static std::string Field(const std::string& entry, std::string_view key) {
        return entry.empty() ? std::string(key) : entry + "." + std::string(key);
    }
    // At most ExcerptLength bytes of `text` (never a cut UTF-8 sequence), with "..." when cut.
    static std::string Excerpt(std::string_view text);
    // A text for an error: quoted and cut to an excerpt.
    static std::string Quote(std::string_view text) { return "\"" + Excerpt(text) + "\""; }
    // Names that become file names: letters, digits, '_', '-' and '.', not starting with '.'.
    static bool PlainName(std::string_view name);

private:
    std::string file;
    std::string error;
};

}  // namespace eng
