/*
 * Settles on one folder at construction and builds paths beneath it afterwards. A folder passed in
 * wins over SDL's preference path, trailing slashes are dropped, and the ready flag is set from
 * what is on disk.
 */
#include "engine/io/Storage.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

Storage::Storage(std::string dataDir) : folder(dataDir.empty() ? PlatformFolder() : std::move(dataDir)) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty()) {
        Log::Error("Storage: no private storage folder (" + std::string(SDL_GetError()) + ")");
        return;
    }
    std::error_code ec;
    // This returns false for a folder that already exists, so its result says nothing about
    // readiness; the directory check below decides.
    std::filesystem::create_directories(folder, ec);
    ready = std::filesystem::is_directory(folder, ec);
    if (!ready) Log::Error("Storage: cannot create " + folder + ": " + ec.message());
}

std::string Storage::PathOf(std::string_view relative) const {
    std::string path = folder;
    path += '/';
    path += relative;
    return path;
}

std::string Storage::PlatformFolder() {
    // An empty organisation keeps the folder at ".../Tessaron" rather than ".../<org>/Tessaron".
    char* pref = SDL_GetPrefPath("", "Tessaron");
    if (!pref) return {};
    std::string path = pref;
    // SDL allocated the string, so it has to go back through SDL_free once it is copied.
    SDL_free(pref);
    return path;
}

}  // namespace eng
