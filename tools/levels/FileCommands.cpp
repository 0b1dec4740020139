// Level files one by one, with the game's own codec: decode, encode, and checking a folder of
// files against the board and the packaged templates.
#include "tools/levels/FileCommands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelTemplates.h"

namespace {

bool LoadTemplates(const std::string& assetsDir, LevelTemplates& templates) {
    eng::Assets assets(assetsDir);
    eng::Resources resources(assets);
    std::string error;
    if (templates.Load(assets, resources, &error)) return true;
    std::fprintf(stderr, "levels: %s (give --assets DIR)\n", error.c_str());
    return false;
}

}  // namespace

namespace levels {

int DecodeFile(const std::string& path) {
    std::string error;
    std::optional<std::string> text = eng::Files::ReadText(path, &error);
    std::optional<std::string> json = text ? LevelFile::Unscramble(*text, &error) : std::nullopt;
    if (!json) {
        std::fprintf(stderr, "levels: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::printf("%s\n", json->c_str());
    return 0;
}

int EncodeFile(const std::string& path, const std::string& out) {
    std::string error;
    std::optional<std::string> json = eng::Files::ReadText(path, &error);
    // decode ends its output with a line break (and editors add one): it is not part of the level.
    while (json && !json->empty() && (json->back() == '\n' || json->back() == '\r')) json->pop_back();
    // Only a real level is worth writing.
    if (json && !LevelFile::Parse(*json, &error)) json.reset();
    std::optional<std::string> scrambled = json ? LevelFile::Scramble(*json, &error) : std::nullopt;
    if (!scrambled) {
        std::fprintf(stderr, "levels: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    if (out.empty()) {
        std::fwrite(scrambled->data(), 1, scrambled->size(), stdout);
        return 0;
    }
    if (!eng::Files::WriteText(out, *scrambled, &error)) {
        std::fprintf(stderr, "levels: %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

int CheckFolder(const std::string& dir, const std::string& assetsDir, int width, int height) {
    std::error_code ec;
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path().string());
    if (ec) {
        std::fprintf(stderr, "levels: %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    // Without the templates a level naming a missing one would pass here and fail in the game.
    LevelTemplates templates;
    if (!LoadTemplates(assetsDir, templates)) return 1;
    int bad = 0;
    for (const std::string& file : files) {
        std::string error;
        std::optional<LevelMap> map = LevelFile::Load(file, width, height, &templates, &error);
        if (map && !LevelFile::CheckIds(*map, width, height, &error))
            error = file + ": " + error, map.reset();
        if (!map) {
            std::printf("%s\n", error.c_str());
            ++bad;
        }
    }
    std::printf("%zu level files, %d bad\n", files.size(), bad);
    return bad == 0 && !files.empty() ? 0 : 1;
}

}  // namespace levels
