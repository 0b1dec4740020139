#pragma once
// Shared checks of the clip and animator file readers (internal to engine/anim). Collects the
// first error as "<file>: <entry>: <message>", the entry written as a path into the document
// such as "tracks[2].keys[0]".
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

class AnimJson {
public:
    using Json = nlohmann::json;

    explicit AnimJson(std::string file) : file_(std::move(file)) {}

    // Parses without exceptions; a syntax error names its line and column.
    bool Parse(std::string_view text, Json& out);

    // Records the first error and returns false, so checks read `if (!x) return r.Fail(...)`.
    bool Fail(const std::string& entry, const std::string& message);
    const std::string& Error() const { return error_; }

    // Fields other than these (and "comment") are refused: a misspelt field would otherwise
    // be silently ignored.
    bool OnlyKeys(const Json& object, const std::string& entry,
                  std::initializer_list<std::string_view> allowed);
    bool IsObject(const Json& value, const std::string& entry);
    bool IsArray(const Json& value, const std::string& entry);

    // Optional fields keep `out` when absent.
    bool Number(const Json& object, const char* key, const std::string& entry, float& out,
                bool required = false);
    bool Integer(const Json& object, const char* key, const std::string& entry, int& out,
                 bool required = false);
    bool Bool(const Json& object, const char* key, const std::string& entry, bool& out,
              bool required = false);
    bool String(const Json& object, const char* key, const std::string& entry, std::string& out,
                bool required = false);

    static std::string Index(const std::string& entry, size_t i) {
        return entry + "[" + std::to_string(i) + "]";
    }
    static std::string Field(const std::string& entry, std::string_view key) {
        return entry.empty() ? std::string(key) : entry + "." + std::string(key);
    }
    // Names that become file names: letters, digits, '_', '-' and '.', not starting with '.'.
    static bool PlainName(std::string_view name);

private:
    std::string file_;
    std::string error_;
};

}  // namespace eng
