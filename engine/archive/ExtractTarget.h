#pragma once
// Writes extracted entries under one folder without ever leaving it: every folder on the way
// is opened relative to its parent without following symbolic links, so a link planted in the
// target folder cannot redirect a write. Files are written to a temporary name and renamed
// into place, so each extracted file is whole. POSIX only (the desktop and Android).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class ExtractTarget {
public:
    ExtractTarget() = default;
    ~ExtractTarget();
    ExtractTarget(const ExtractTarget&) = delete;
    ExtractTarget& operator=(const ExtractTarget&) = delete;

    // Creates the folder when missing.
    bool Open(const std::string& folder, std::string& error);
    bool MakeFolder(const std::vector<std::string>& parts, std::string& error);

    // Streams one file: `read` fills the buffer and returns the bytes it put there (0 at the
    // end, -1 on failure with `error` set). The data must be exactly `expectedBytes` long (what
    // the archive's header says): more or less is a failure and nothing is put in place.
    using Reader = std::function<std::int64_t(std::uint8_t* buffer, std::size_t size, std::string& error)>;
    bool WriteFile(const std::vector<std::string>& parts, const Reader& read, std::uint64_t expectedBytes,
                   std::string& error);

private:
    // An fd of the folder holding the last part (created on the way); -1 on failure.
    int OpenParent(const std::vector<std::string>& parts, std::size_t count, std::string& error);

    int root = -1;
    std::string rootPath;
};

}  // namespace eng
