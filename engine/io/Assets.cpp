/*
 * Reads packaged files through SDL by joining a base folder with an asset name. The member reads
 * resolve the name with PathOf and end in ReadFile, which does the actual reading, while ReadText
 * adds only the conversion to text. The folder is set at construction and not changed by the
 * lookups.
 */
#include "engine/io/Assets.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace eng {
namespace {

// Lets unique_ptr close the stream on every return path.
struct RwClose {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

}  // namespace

// PathOf adds its own slash, so trailing ones go. A lone "/" stays, because an empty folder means
// something else: names used as they are.
Assets::Assets(std::string folderPath) : folder(std::move(folderPath)) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
}

std::string Assets::DefaultFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    const std::filesystem::path program(base);
    // SDL hands over ownership of the string, and the path above already holds a copy.
    SDL_free(base);
    std::error_code ec;
    for (const auto& candidate : {program / "assets", program / ".." / "assets"}) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    // With neither folder present, the first choice is still returned, so a later open error can
    // name a concrete path.
    return (program / "assets").lexically_normal().string();
}

std::string Assets::PathOf(std::string_view name) const {
    if (folder.empty()) return std::string(name);
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

std::optional<std::vector<std::uint8_t>> Assets::ReadBytes(std::string_view name, std::string* error) const {
    return ReadFile(PathOf(name), error);
}

std::optional<std::string> Assets::ReadText(std::string_view name, std::string* error) const {
    auto bytes = ReadBytes(name, error);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

bool Assets::Exists(std::string_view name) const {
    std::unique_ptr<SDL_RWops, RwClose> rw(SDL_RWFromFile(PathOf(name).c_str(), "rb"));
    return rw != nullptr;
}

std::optional<std::vector<std::uint8_t>> Assets::ReadFile(const std::string& path, std::string* error) {
    std::unique_ptr<SDL_RWops, RwClose> rw(SDL_RWFromFile(path.c_str(), "rb"));
    if (!rw) {
        if (error) *error = "cannot open " + path + ": " + SDL_GetError();
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    const Sint64 size = SDL_RWsize(rw.get());
    // Some streams report nonsense sizes (a folder on ext4 gives 2^63 - 1): reserve only sane ones.
    if (size > 0 && size < (Sint64(1) << 30)) bytes.reserve(static_cast<std::size_t>(size));
    // Read until the end rather than trusting the size: some streams cannot tell it.
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        // SDL returns 0 both at the end and on an error, so the loop alone cannot tell them apart.
        const std::size_t n = SDL_RWread(rw.get(), chunk, 1, sizeof chunk);
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    // A known size must match what arrived: 6 bytes read of 10 reported is a failure. A negative
    // size means unknown and skips the check.
    if (size >= 0 && bytes.size() != static_cast<std::size_t>(size)) {
        if (error) *error = "cannot read " + path + ": " + SDL_GetError();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace eng
