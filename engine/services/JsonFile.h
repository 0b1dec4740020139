#pragma once
// The services' small JSON files. Writes go to a temporary file in the same folder, are
// flushed to disk and then renamed over the old file, so a crash or a second install writing
// at the same moment leaves either the old or the new content, never half of one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Json.h"

namespace eng {

class JsonFile {
public:
    // Nullopt when the file does not exist (silently) or cannot be parsed. A file that
    // cannot be parsed is logged and moved aside to "<name>.bad" so the next write does not
    // destroy what may still be recovered by hand.
    static std::optional<Json> Load(const std::filesystem::path& file);
    // Creates the parent folders. False (and a log line) on any failure; the old file stays.
    static bool Save(const std::filesystem::path& file, const Json& value);
    // The same atomic write for raw text.
    static bool WriteAtomically(const std::filesystem::path& file, const std::string& text);

    // Members of a record that may have been edited by hand: a missing member or one of the
    // wrong type gives the fallback instead of throwing.
    static double Number(const Json& record, const char* key, double fallback);
    static std::int64_t Integer(const Json& record, const char* key, std::int64_t fallback);
    static bool Flag(const Json& record, const char* key, bool fallback);
    static std::string Text(const Json& record, const char* key, const std::string& fallback = {});
};

}  // namespace eng
