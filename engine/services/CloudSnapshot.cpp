/*
 * Stores versions of a saved game as JSON files and reads them back, carrying the binary data as
 * Base64 text. FolderOf and NewId supply the folder and file name that Write uses; ReadAll hands
 * each finished file to Read and leaves out those that fail. The id is not kept in the JSON: Read
 * takes it from the file name, so renaming a file changes its id.
 */
#include "engine/services/CloudSnapshot.h"

#include <array>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "engine/services/JsonFile.h"

namespace eng {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits four 6-bit digits; missing bytes count as zero and
// their digits become '='. The single byte 0x4D gives digits 19 and 16, hence "TQ==".
std::string EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        text += Alphabet[(chunk >> 18) & 63];
        text += Alphabet[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? Alphabet[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? Alphabet[chunk & 63] : '=';
    }
    return text;
}

// Strict: a length that is not a multiple of four, or a foreign character such as a line break,
// fails the whole text. Empty text succeeds with no bytes.
std::optional<std::vector<std::uint8_t>> DecodeBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(Alphabet[i])] = i;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int digits[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const bool last = i + 4 == text.size();
            // Padding is accepted only as the final one or two characters of the whole text:
            // "TQ==" passes, "T===" and "TQ=A" fail.
            if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                digits[k] = 0;
                ++padding;
                continue;
            }
            digits[k] = value[static_cast<unsigned char>(c)];
            if (digits[k] < 0 || padding > 0) return std::nullopt;
        }
        const std::uint32_t chunk = (digits[0] << 18) | (digits[1] << 12) | (digits[2] << 6) | digits[3];
        // Each '=' drops one byte: "TWE=" makes the chunk 0x4D6100, of which 0x4D and 0x61 are
        // kept.
        bytes.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(chunk >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(chunk));
    }
    return bytes;
}

bool IsPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::filesystem::path CloudSnapshot::FolderOf(const std::filesystem::path& cloud, std::string_view name) {
    std::string folder = "save-";
    for (char c : name) {
        if (IsPlain(c)) {
            folder += c;
        } else {
            // Room for three characters and the terminator: '/' becomes "%2F". The percent sign is
            // encoded too, so an escape cannot be mistaken for part of a name.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            folder += hex;
        }
    }
    return cloud / folder;
}

std::optional<CloudSnapshot> CloudSnapshot::Read(const std::filesystem::path& file) {
    auto json = JsonFile::Load(file);
    if (!json) return std::nullopt;
    auto data = DecodeBase64(JsonFile::Text(*json, "data"));
    const std::string name = JsonFile::Text(*json, "name");
    if (!data || name.empty()) {
        Log::Error("cloud: " + file.string() + " is not a saved game, ignored");
        return std::nullopt;
    }
    CloudSnapshot snapshot;
    snapshot.id = file.stem().string();
    snapshot.name = name;
    snapshot.description = JsonFile::Text(*json, "description");
    snapshot.playedSeconds = JsonFile::Number(*json, "playedSeconds", 0);
    snapshot.modifiedMs = JsonFile::Integer(*json, "modifiedMs", 0);
    snapshot.base = JsonFile::Text(*json, "base");
    snapshot.data = std::move(*data);
    return snapshot;
}

std::vector<CloudSnapshot> CloudSnapshot::ReadAll(const std::filesystem::path& folder) {
    std::vector<CloudSnapshot> snapshots;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. The order of entries is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto& path = entry.path();
        // Only finished versions count; "<id>.json.tmp-..." is a write in progress.
        if (path.extension() != ".json" || !entry.is_regular_file(ec)) continue;
        if (auto snapshot = Read(path)) snapshots.push_back(std::move(*snapshot));
    }
    return snapshots;
}

bool CloudSnapshot::Write(const std::filesystem::path& folder) const {
    Json json = {{"name", name},
                 {"description", description},
                 {"playedSeconds", playedSeconds},
                 {"modifiedMs", modifiedMs},
                 {"base", base},
                 {"data", EncodeBase64(data)}};
    return JsonFile::Save(folder / (id + ".json"), json);
}

// Padding to 13 digits makes ids sort as text in time order, 5000 becoming "0000000005000"; the
// random half separates versions made in the same millisecond.
std::string CloudSnapshot::NewId(std::int64_t modifiedMs) {
    static std::mt19937_64 random{std::random_device{}()};
    char id[64];
    std::snprintf(id, sizeof id, "%013lld-%016llx", static_cast<long long>(modifiedMs),
                  static_cast<unsigned long long>(random()));
    return id;
}

}  // namespace eng
