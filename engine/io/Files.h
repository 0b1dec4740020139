#pragma once
// Plain file access in the private storage folder (paths are real file-system paths there on
// every platform). No exceptions: failures return false or nullopt with a reason.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

class Files {
public:
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path,
                                                              std::string* error = nullptr);
    static std::optional<std::string> ReadText(const std::string& path, std::string* error = nullptr);
    // Atomic replace (see AtomicFile): a reader never sees half a file.
    static bool WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                           std::string* error = nullptr);
    static bool WriteText(const std::string& path, std::string_view text, std::string* error = nullptr);

    static bool Exists(const std::string& path);
    static bool IsFolder(const std::string& path);
    static bool CreateFolders(const std::string& path, std::string* error = nullptr);
    // True when the file is gone afterwards (also when it was not there).
    static bool Remove(const std::string& path, std::string* error = nullptr);
};

}  // namespace eng
