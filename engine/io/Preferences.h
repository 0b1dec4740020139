#pragma once
// The key/value preference store: int, float and text values under case-sensitive keys, held
// in memory and written to one JSON file by Flush. A flush is atomic (see AtomicFile). A store
// file that cannot be read whole is never overwritten without a copy: it is kept as
// "<file>.broken-N" (see Backups: the last few, never the same bytes twice) and the store starts
// empty or with the readable entries (logged); if even that fails, Flush refuses to write.
// A store opened read-only (the testers' tools look without touching) keeps nothing aside and
// never writes; Problem() says what is wrong with the file.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/AtomicFile.h"

namespace eng {

class Preferences {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Loads `path` (missing means empty).
    explicit Preferences(std::string path, Access access = Access::ReadWrite);

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // A key holding another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    bool HoldsText(std::string_view key) const;
    // The value as JSON text ("42", "\"ru\""); empty for a missing key.
    std::string ValueText(std::string_view key) const;
    // The file gave this key more than once (the last value is held).
    bool Duplicated(std::string_view key) const;
    // Why the file was not read whole; empty when it was (or there was none).
    const std::string& Problem() const { return problem; }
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
    bool KeepAside(const std::string& bytes, std::string_view reason, bool startEmpty);
    template <typename T>
    void Set(std::string_view key, T value);

    std::string path;
    std::string backupPath;
    std::string problem;
    std::set<std::string, std::less<>> duplicated;
    std::map<std::string, Value, std::less<>> values;
    AtomicFileHooks flushHooks;
    bool dirty = false;
    bool writable = true;
    bool readOnly = false;
};

}  // namespace eng
