/*
 * Keeps numbered copies of some contents as files named stem, number, suffix. Keep lists the
 * copies on disk, returns the path of one that already has the same bytes, and otherwise writes a
 * new one and deletes the lowest-numbered beyond the limit.
 */
#include "engine/io/Backups.h"

#include <charconv>
#include <filesystem>
#include <map>

#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"

namespace eng {
namespace fs = std::filesystem;

std::optional<std::string> Backups::Keep(const std::string& stem, const std::string& suffix,
                                         std::string_view bytes, std::string* error) {
    const fs::path base(stem);
    const fs::path folder = base.has_parent_path() ? base.parent_path() : fs::path(".");
    const std::string prefix = base.filename().string();
    // The copies there now, by number.
    std::map<int, std::string> copies;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(suffix) ||
            name.size() <= prefix.size() + suffix.size())
            continue;
        // With prefix "save." and suffix ".bak", "save.12.bak" leaves "12". The length check above
        // guarantees at least one character here.
        const std::string_view digits(name.data() + prefix.size(),
                                      name.size() - prefix.size() - suffix.size());
        int n = 0;
        const auto [end_, result] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole middle part must be a positive number, so files such as "save.12a.bak" are
        // neither counted nor deleted.
        if (result == std::errc() && end_ == digits.data() + digits.size() && n > 0)
            copies[n] = it->path().string();
    }
    for (const auto& [n, path] : copies)
        if (const auto old = Files::ReadBytes(path);
            old && std::string_view(reinterpret_cast<const char*>(old->data()), old->size()) == bytes)
            return path;
    // One past the highest, not the count: copies 3, 4 and 5 are followed by 6.
    const int next = copies.empty() ? 1 : copies.rbegin()->first + 1;
    const std::string path = stem + std::to_string(next) + suffix;
    if (!AtomicFile::Write(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, error))
        return std::nullopt;
    copies[next] = path;
    // The map is sorted by number, so the first entry is the oldest. Trimming comes after the
    // successful write, so a failed write costs no old copy.
    while (static_cast<int>(copies.size()) > Kept) {
        fs::remove(copies.begin()->second, ec);
        copies.erase(copies.begin());
    }
    return path;
}

}  // namespace eng
