#pragma once
// One version of a saved game in the desktop's cloud folder: a JSON file
// "<cloud>/save-<name>/<id>.json" holding the metadata, the id of the version it was opened
// from, and the data in Base64. Every write adds a new version and removes the one it was
// opened from; two versions side by side therefore mean two installs wrote from the same
// start, a conflict that the next open resolves.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct CloudSnapshot {
    std::string id;  // the file's stem
    std::string name;
    std::string description;
    double playedSeconds = 0;
    std::int64_t modifiedMs = 0;  // Unix time in milliseconds
    std::string base;             // id of the version this one replaced; empty for the first
    std::vector<std::uint8_t> data;

    // Folder of one saved game. Names are encoded so that no name can reach outside `cloud`.
    static std::filesystem::path FolderOf(const std::filesystem::path& cloud, std::string_view name);
    // Null (and a log line) for a file that is not a readable snapshot.
    static std::optional<CloudSnapshot> Read(const std::filesystem::path& file);
    // Every readable version in a saved game's folder; temporary files are skipped.
    static std::vector<CloudSnapshot> ReadAll(const std::filesystem::path& folder);
    // Writes "<folder>/<id>.json" atomically.
    bool Write(const std::filesystem::path& folder) const;
    static std::string NewId(std::int64_t modifiedMs);
};

}  // namespace eng
