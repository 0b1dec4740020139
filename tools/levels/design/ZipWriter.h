#pragma once
// Writes a zip archive with the entries in the order they are added: folder entries and
// stored (uncompressed) files, with fixed times so the same pack gives the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace levels {

class ZipWriter {
public:
    void AddFolder(const std::string& name);  // "Location_1" is written as "Location_1/"
    void AddFile(const std::string& name, const std::string& data);
    // The whole archive.
    std::vector<std::uint8_t> Finish() const;

    static std::uint32_t Crc32(const std::string& data);

private:
    struct Entry {
        std::string name;
        std::string data;
        bool folder;
    };
    std::vector<Entry> entries;
};

}  // namespace levels
