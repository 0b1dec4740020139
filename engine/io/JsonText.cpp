/*
 * Puts a layer over nlohmann-json that turns parse exceptions into nullopt with a short reason,
 * and unsuitable members into defaults. Both parse functions share ParseAs, which skips the
 * byte-order mark and shortens the library's message. The typed getters share Member and check the
 * stored type before converting, because the library's get would throw on a mismatch.
 */
#include "engine/io/JsonText.h"

#include <limits>

#include "engine/io/DataReader.h"

namespace eng {
namespace {

std::string_view SkipBom(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

// The library's message without its "[json.exception...] " prefix, and with the token it quotes
// ("last read: '...'") cut to an excerpt: an unterminated 10 MB string is one bad token.
std::string ShortMessage(std::string message) {
    if (std::size_t close = message.find("] "); message.starts_with("[json") && close != std::string::npos)
        message.erase(0, close + 2);
    const std::string marker = "last read: '";
    if (std::size_t at = message.find(marker); at != std::string::npos) {
        const std::size_t from = at + marker.size();
        // The search runs from the end because the token may itself contain a quote. If only the
        // marker's own quote is found, `to` lies before `from` and the rest of the message is
        // taken as the token.
        const std::size_t to = message.rfind('\'');
        const std::string token =
            message.substr(from, to > from && to != std::string::npos ? to - from : std::string::npos);
        message = message.substr(0, from) + DataReader::Excerpt(token) + "'";
    }
    return message;
}

// One body serves both document types: ordered_json shares the exception class of json, so the
// single handler covers either.
template <typename J>
std::optional<J> ParseAs(std::string_view text, std::string* error) {
    // nlohmann reports parse errors by exception only; keep them inside this function.
    try {
        return J::parse(SkipBom(text));
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = ShortMessage(e.what());
        return std::nullopt;
    }
}

// A null member is returned as it is; it then fails the getters' type checks, so the default comes
// out all the same.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Json> JsonText::Parse(std::string_view text, std::string* error) {
    return ParseAs<Json>(text, error);
}

std::optional<OrderedJson> JsonText::ParseOrdered(std::string_view text, std::string* error) {
    return ParseAs<OrderedJson>(text, error);
}

std::string JsonText::Write(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string JsonText::Write(const OrderedJson& value, int indent) {
    return value.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

int JsonText::GetInt(const Json& object, std::string_view key, int defaultValue) {
    const Json* m = Member(object, key);
    if (!m || !m->is_number_integer()) return defaultValue;
    // Without the range check a stored 3000000000 would wrap to a negative int; it gives the
    // default instead.
    if (m->is_number_unsigned()) {
        const auto v = m->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v)
                                                                                : defaultValue;
    }
    // Negative parsed numbers arrive here, and so do values built in code from a signed int.
    const auto v = m->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

float JsonText::GetFloat(const Json& object, std::string_view key, float defaultValue) {
    const Json* m = Member(object, key);
    return m && m->is_number() ? m->get<float>() : defaultValue;
}

bool JsonText::GetBool(const Json& object, std::string_view key, bool defaultValue) {
    const Json* m = Member(object, key);
    return m && m->is_boolean() ? m->get<bool>() : defaultValue;
}

std::string JsonText::GetString(const Json& object, std::string_view key, std::string_view defaultValue) {
    const Json* m = Member(object, key);
    return m && m->is_string() ? m->get<std::string>() : std::string(defaultValue);
}

}  // namespace eng
