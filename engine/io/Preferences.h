#pragma once
// The key/value preference store: int, float and text values under case-sensitive keys, held
// in memory and written to one JSON file by Flush. A flush is atomic (see AtomicFile). A store
// file that cannot be read is never overwritten: it is kept aside as "<file>.broken-N" and the
// store starts empty (logged); if even that fails, Flush refuses to write.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/AtomicFile.h"

namespace eng {

class Preferences {
public:
    // Loads `path` (missing means empty).
    explicit Preferences(std::string path);

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // A key holding another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Writes the store when it changed since the last flush. False (and logged) on failure; the
    // values stay in memory and the next Flush tries again.
    bool Flush();

    const std::string& Path() const { return path; }
    // Where an unreadable store file was kept; empty when none was.
    const std::string& BackupPath() const { return backupPath; }
    // For crash tests only.
    void SetFlushHooks(AtomicFileHooks hooks) { flushHooks = std::move(hooks); }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    bool KeepAside(std::string_view reason, bool move);
    template <typename T>
    void Set(std::string_view key, T value);

    std::string path;
    std::string backupPath;
    std::map<std::string, Value, std::less<>> values;
    AtomicFileHooks flushHooks;
    bool dirty = false;
    bool writable = true;
};

}  // namespace eng
