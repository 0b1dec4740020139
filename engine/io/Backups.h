#pragma once
// Copies of damaged files kept for support: "<stem>N<suffix>" with N counting up. The same bytes
// are never kept twice (a start on the same damaged file finds its copy already there), and only
// the newest few are kept, so a file that keeps breaking cannot fill the disk.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Backups {
public:
    static constexpr int Kept = 5;

    // The path of the copy (new or the existing one with these bytes); none with the reason in
    // `error` when it cannot be written.
    static std::optional<std::string> Keep(const std::string& stem, const std::string& suffix,
                                           std::string_view bytes, std::string* error = nullptr);
};

}  // namespace eng
