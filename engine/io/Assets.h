#pragma once
// The packaged, read-only assets. Every read goes through SDL's file access, so the same code
// reads the build's asset folder on the desktop and the package on Android (where a folder
// cannot be listed: see Resources for folders of many files).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Assets {
public:
    // `folder` empty: names are passed to SDL as they are (relative: the Android package).
    explicit Assets(std::string folder);
    // The desktop default when no --assets flag is given: "assets" beside the program, or the
    // build tree's "../assets"; empty where the platform has no base path (Android).
    static std::string DefaultFolder();

    const std::string& Folder() const { return folder; }
    std::string PathOf(std::string_view name) const;

    // The whole file; nullopt with a reason in `error` when it is missing or unreadable.
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name,
                                                       std::string* error = nullptr) const;
    // As ReadBytes, as text, a leading byte-order mark dropped.
    std::optional<std::string> ReadText(std::string_view name, std::string* error = nullptr) const;
    bool Exists(std::string_view name) const;

    // Reads a file by its full path through SDL (the web request reads asset addresses this way).
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::string* error);

private:
    std::string folder;
};

}  // namespace eng
