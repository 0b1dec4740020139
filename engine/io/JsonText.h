#pragma once
// Reading and writing JSON text without exceptions reaching the caller, and typed member reads
// that fall back to a default on a missing member or a wrong type (data from outside must not
// throw through game code).
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace eng {

class JsonText {
public:
    // nullopt on malformed text; `error` then says where. A leading byte-order mark is skipped.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string* error = nullptr);
    // Compact (no whitespace) unless indent >= 0. Invalid UTF-8 in strings is written as U+FFFD.
    static std::string Write(const Json& value, int indent = -1);
    static std::string Write(const OrderedJson& value, int indent = -1);

    static int GetInt(const Json& object, std::string_view key, int defaultValue);
    static float GetFloat(const Json& object, std::string_view key, float defaultValue);
    static bool GetBool(const Json& object, std::string_view key, bool defaultValue);
    static std::string GetString(const Json& object, std::string_view key, std::string_view defaultValue);
};

}  // namespace eng
