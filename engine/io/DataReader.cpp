/*
 * Checks parsed JSON step by step and keeps the first refusal as one line of text. Parse produces
 * the document, the shape checks and typed reads then walk it, and what they refuse goes to Fail,
 * whose false result ends the caller's && chain. The typed reads share one order: find the member,
 * settle absence, check the type, and only then write `out`, so a refused value leaves the
 * caller's default in place.
 */
#include "engine/io/DataReader.h"

#include <cctype>
#include <cstdint>
#include <limits>

#include "engine/io/JsonText.h"

namespace eng {

bool DataReader::Parse(std::string_view text, Json& out) {
    std::string why;
    std::optional<Json> doc = JsonText::Parse(text, &why);
    // There is no entry to name yet, so the message follows the file name directly; `out` keeps
    // its old content.
    if (!doc) return Fail("", "not JSON: " + why);
    out = std::move(*doc);
    return true;
}

bool DataReader::Fail(const std::string& entry, const std::string& message) {
    // Later failures leave the stored text alone. With file "a.json", entry "items[3].speed" and
    // message "missing" the text is "a.json: items[3].speed: missing". The entry is cut because it
    // can hold a key from the input; the message is not, so callers that put input into it need
    // Quote.
    if (error.empty()) error = file + ": " + (entry.empty() ? "" : Excerpt(entry) + ": ") + message;
    return false;
}

bool DataReader::IsObject(const Json& value, const std::string& entry) {
    return value.is_object() || Fail(entry, "expected an object {...}");
}

bool DataReader::IsArray(const Json& value, const std::string& entry) {
    return value.is_array() || Fail(entry, "expected a list [...]");
}

bool DataReader::OnlyKeys(const Json& object, const std::string& entry,
                          std::initializer_list<std::string_view> allowed) {
    // On an array items() yields the indices as keys, so a non-empty list would fail here with
    // unknown key "0"; IsObject has to come first for the proper message.
    for (const auto& [key, value] : object.items()) {
        if (key == "comment") continue;
        bool known = false;
        for (auto a : allowed) known = known || a == key;
        if (!known) return Fail(Field(entry, key), "unknown key");
    }
    return true;
}

const Json* DataReader::Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // The pointer leads into `object` and is valid only while that document lives and is not
    // changed.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

bool DataReader::Number(const Json& object, const char* key, const std::string& entry, float& out,
                        bool required) {
    const Json* m = Find(object, key);
    if (!m) return !required || Fail(Field(entry, key), "missing");
    if (!m->is_number()) return Fail(Field(entry, key), "expected a number");
    // Whole numbers pass too: 3 reads as 3.0f.
    out = m->get<float>();
    return true;
}

bool DataReader::Integer(const Json& object, const char* key, const std::string& entry, int& out,
                         bool required) {
    const Json* m = Find(object, key);
    if (!m) return !required || Fail(Field(entry, key), "missing");
    // The test is on the stored type, so 3.0 is refused although its value is whole.
    if (!m->is_number_integer()) return Fail(Field(entry, key), "expected a whole number");
    // The parser holds non-negative whole numbers as unsigned and negative ones as signed 64-bit,
    // so each is compared in its own type before narrowing: 3000000000 is above 2147483647 and is
    // refused, -2147483648 just fits.
    const bool fits =
        m->is_number_unsigned()
            ? m->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : m->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                  m->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return Fail(Field(entry, key), "out of range");
    out = m->get<int>();
    return true;
}

bool DataReader::Bool(const Json& object, const char* key, const std::string& entry, bool& out,
                      bool required) {
    const Json* m = Find(object, key);
    if (!m) return !required || Fail(Field(entry, key), "missing");
    if (!m->is_boolean()) return Fail(Field(entry, key), "expected true or false");
    out = m->get<bool>();
    return true;
}

bool DataReader::String(const Json& object, const char* key, const std::string& entry, std::string& out,
                        bool required) {
    const Json* m = Find(object, key);
    if (!m) return !required || Fail(Field(entry, key), "missing");
    if (!m->is_string()) return Fail(Field(entry, key), "expected a text");
    out = m->get<std::string>();
    return true;
}

std::string DataReader::Excerpt(std::string_view text) {
    if (text.size() <= ExcerptLength) return std::string(text);
    // The text is longer than 40 bytes here, so text[40] exists. If a two-byte character fills
    // bytes 39 and 40, byte 40 is a continuation byte, `end` moves to 39 and the whole character
    // is left out.
    std::size_t end = ExcerptLength;
    // Step back over continuation bytes so the excerpt stays valid UTF-8.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

bool DataReader::PlainName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    // Neither slash is accepted, so a name cannot lead into another folder. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace eng
