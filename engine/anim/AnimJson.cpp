/*
 * Turns text into a JSON tree and checks its fields one at a time, keeping a readable message for
 * the first thing that is wrong. A reader calls Parse, then passes values to the checks together
 * with their path in the document. Every failed check goes through Fail, which returns false, so a
 * reader can stop at once or chain checks. The stored error is never cleared, so each document
 * needs its own AnimJson.
 */
#include "engine/anim/AnimJson.h"

#include <cctype>

namespace eng {

namespace {

// Only listens for the syntax error, to report where it is.
class ErrorSax : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string message;
    // Returning true tells the parser to go on, so these callbacks let it run through the valid
    // part up to the error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        // The exception is only lent for the call, so its text is copied; returning false then
        // ends the parse.
        message = ex.what();
        return false;
    }
};

}  // namespace

bool AnimJson::Parse(std::string_view text, Json& out) {
    // With exceptions off, a failed parse gives a discarded value and no reason. Only then is the
    // text read a second time to get the message, so valid files are parsed once.
    out = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!out.is_discarded()) return true;
    ErrorSax sax;
    Json::sax_parse(text.begin(), text.end(), &sax);
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    std::string message = sax.message;
    if (size_t close = message.find("] "); message.starts_with("[json") && close != std::string::npos)
        message = message.substr(close + 2);
    return Fail("", message.empty() ? "not valid JSON" : message);
}

bool AnimJson::Fail(const std::string& entry, const std::string& message) {
    // For file "a.json", entry "tracks[2]" and message "missing" this gives "a.json: tracks[2]:
    // missing". An empty entry stands for the whole file and is left out.
    if (error_.empty()) error_ = file_ + ": " + (entry.empty() ? "" : entry + ": ") + message;
    return false;
}

bool AnimJson::IsObject(const Json& value, const std::string& entry) {
    return value.is_object() || Fail(entry, "expected an object {...}");
}

bool AnimJson::IsArray(const Json& value, const std::string& entry) {
    return value.is_array() || Fail(entry, "expected a list [...]");
}

bool AnimJson::OnlyKeys(const Json& object, const std::string& entry,
                        std::initializer_list<std::string_view> allowed) {
    // Check IsObject first: on a list, items() hands out the indices as keys.
    for (const auto& [key, value] : object.items()) {
        if (key == "comment") continue;
        bool known = false;
        for (auto a : allowed) known = known || a == key;
        if (!known) return Fail(Field(entry, key), "unknown field");
    }
    return true;
}

bool AnimJson::Number(const Json& object, const char* key, const std::string& entry, float& out,
                      bool required) {
    auto it = object.find(key);
    // An absent optional field counts as success and leaves out alone, so the caller sets the
    // default beforehand. A field present as null is not absent and fails the type check below.
    if (it == object.end()) return !required || Fail(Field(entry, key), "missing");
    if (!it->is_number()) return Fail(Field(entry, key), "expected a number");
    out = it->get<float>();
    return true;
}

bool AnimJson::Integer(const Json& object, const char* key, const std::string& entry, int& out,
                       bool required) {
    auto it = object.find(key);
    if (it == object.end()) return !required || Fail(Field(entry, key), "missing");
    // The test is on how the number is written: 2 passes, 2.0 is refused.
    if (!it->is_number_integer()) return Fail(Field(entry, key), "expected a whole number");
    out = it->get<int>();
    return true;
}

bool AnimJson::Bool(const Json& object, const char* key, const std::string& entry, bool& out, bool required) {
    auto it = object.find(key);
    if (it == object.end()) return !required || Fail(Field(entry, key), "missing");
    if (!it->is_boolean()) return Fail(Field(entry, key), "expected true or false");
    out = it->get<bool>();
    return true;
}

bool AnimJson::String(const Json& object, const char* key, const std::string& entry, std::string& out,
                      bool required) {
    auto it = object.find(key);
    if (it == object.end()) return !required || Fail(Field(entry, key), "missing");
    if (!it->is_string()) return Fail(Field(entry, key), "expected a text");
    out = it->get<std::string>();
    return true;
}

bool AnimJson::PlainName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and the loop rules out path separators, so
    // the name stays a single file name.
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace eng
