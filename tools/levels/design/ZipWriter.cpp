/*
 * Collects folders and files in memory and lays them out as a zip archive in one pass. Finish
 * writes each entry's local header and data to the output while building the matching central
 * directory beside it, then appends that directory and the end record that locates it. Finish
 * changes nothing in the writer, so it can be called again.
 */
#include "tools/levels/design/ZipWriter.h"

#include <array>

namespace levels {
namespace {

constexpr std::uint16_t DosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, the zip epoch
constexpr std::uint16_t DosTime = 0;
constexpr std::uint16_t MadeByUnix = (3 << 8) | 20;  // unix, spec 2.0
constexpr std::uint16_t NeedVersion = 20;
constexpr std::uint16_t Utf8Names = 1 << 11;

// Zip fields are little-endian: the signature 0x04034B50 goes out as the bytes 50 4B 03 04.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutText(std::vector<std::uint8_t>& out, const std::string& s) {
    out.insert(out.end(), s.begin(), s.end());
}

}  // namespace

std::uint32_t ZipWriter::Crc32(const std::string& data) {
    // Built once, on the first call: each entry is the remainder of one byte value after eight
    // shifts with the reflected CRC-32 polynomial.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The register starts with all bits set and is inverted at the end, as zip readers expect; the
    // text "123456789" gives 0xCBF43926.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : data) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The trailing slash is what marks a folder in a zip; its data stays empty, so its size is 0.
void ZipWriter::AddFolder(const std::string& name) { entries.push_back({name + "/", {}, true}); }

void ZipWriter::AddFile(const std::string& name, const std::string& data) {
    entries.push_back({name, data, false});
}

std::vector<std::uint8_t> ZipWriter::Finish() const {
    std::vector<std::uint8_t> out, central;
    for (const Entry& e : entries) {
        // Taken before the header is written, because the central record must point at the start
        // of this entry's local header.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = e.folder ? 0 : Crc32(e.data);
        const std::uint32_t size = static_cast<std::uint32_t>(e.data.size());
        // Local header, then the stored data.
        Put32(out, 0x04034B50);
        Put16(out, NeedVersion);
        Put16(out, Utf8Names);
        Put16(out, 0);  // stored
        Put16(out, DosTime);
        Put16(out, DosDate);
        Put32(out, crc);
        // Compressed and uncompressed size, equal because the data is stored as it is.
        Put32(out, size);
        Put32(out, size);
        Put16(out, static_cast<std::uint32_t>(e.name.size()));
        Put16(out, 0);
        PutText(out, e.name);
        PutText(out, e.data);
        // Its central directory record.
        Put32(central, 0x02014B50);
        Put16(central, MadeByUnix);
        Put16(central, NeedVersion);
        Put16(central, Utf8Names);
        Put16(central, 0);
        Put16(central, DosTime);
        Put16(central, DosDate);
        Put32(central, crc);
        Put32(central, size);
        Put32(central, size);
        Put16(central, static_cast<std::uint32_t>(e.name.size()));
        Put16(central, 0);  // extra
        Put16(central, 0);  // comment
        Put16(central, 0);  // disk
        Put16(central, 0);  // internal attributes
        // Unix file type and permissions, which belong in the upper 16 bits of the external
        // attributes; the low 0x10 is the DOS folder flag.
        const std::uint32_t mode = e.folder ? 040755u : 0100644u;
        Put32(central, (mode << 16) | (e.folder ? 0x10u : 0u));
        Put32(central, offset);
        PutText(central, e.name);
    }
    // Must be read before the directory is appended, while the output's size is still the
    // directory's start.
    const std::uint32_t centralOffset = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    Put32(out, 0x06054B50);
    Put16(out, 0);
    Put16(out, 0);
    // Entries on this disk, then in the whole archive; the same number, as there is one disk.
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put32(out, static_cast<std::uint32_t>(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

}  // namespace levels
