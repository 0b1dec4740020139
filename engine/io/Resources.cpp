/*
 * Reads groups of packaged files through an index and turns them into names, parsed JSON or plain
 * text. LoadAllJson gets its file names from List, reads each through `assets`, and parses it with
 * JsonText. Failures are logged here, so callers see only what could be loaded.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"
#include "engine/io/JsonText.h"

namespace eng {
namespace {

// "Bonus" and "a.json" give "Bonus/a.json"; an empty folder adds no leading slash.
std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

// "Sub/fire.v2.json" gives "fire.v2". The folder goes first so that a dot in its name is not taken
// for the extension. Files of the same name in different sub-folders end up with equal stems.
std::string StemOf(std::string_view file) {
    const auto slash = file.find_last_of('/');
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    const auto dot = file.find_last_of('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

}  // namespace

std::optional<std::vector<std::string>> Resources::List(std::string_view folder) const {
    const std::string indexPath = Join(folder, IndexName);
    std::string error;
    auto text = assets.ReadText(indexPath, &error);
    if (!text) {
        Log::Error("Resources: no index for folder \"" + std::string(folder) + "\": " + error);
        return std::nullopt;
    }
    auto json = JsonText::Parse(*text, &error);
    if (!json || !json->is_array()) {
        // The parser's reason is added only when parsing failed; valid JSON of another shape has
        // none.
        Log::Error("Resources: " + assets.PathOf(indexPath) + " is not a JSON array of names" +
                   (json ? std::string() : ": " + error));
        return std::nullopt;
    }
    std::vector<std::string> names;
    // A wrong entry costs only itself; the remaining names are still returned.
    for (const auto& entry : *json) {
        if (entry.is_string())
            names.push_back(entry.get<std::string>());
        else
            Log::Error("Resources: " + assets.PathOf(indexPath) + " holds a name that is not a string");
    }
    return names;
}

std::vector<JsonResource> Resources::LoadAllJson(std::string_view folder) const {
    std::vector<JsonResource> loaded;
    auto names = List(folder);
    // The caller gets an empty list both for an unreadable index and for a folder without JSON
    // files; only the log tells them apart.
    if (!names) return loaded;
    for (const auto& file : *names) {
        // The match is case-sensitive, so "a.JSON" is passed over without a log line.
        if (!file.ends_with(".json")) continue;
        const std::string path = Join(folder, file);
        std::string error;
        auto text = assets.ReadText(path, &error);
        std::optional<Json> json;
        // Reading and parsing share `error`, so the one log call below reports whichever failed.
        if (text) json = JsonText::Parse(*text, &error);
        if (!json) {
            Log::Error("Resources: " + assets.PathOf(path) + ": " + error);
            continue;
        }
        loaded.push_back({StemOf(file), std::move(*json)});
    }
    return loaded;
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
    // The first path that exists decides: if the ".json" file is there but cannot be read, the
    // result is nullopt and ".txt" is not tried. The empty extension comes last and lets a full
    // file name work too.
    for (const char* extension : {".json", ".txt", ""}) {
        const std::string path = std::string(name) + extension;
        if (!assets.Exists(path)) continue;
        std::string error;
        auto text = assets.ReadText(path, &error);
        if (!text) Log::Error("Resources: " + error);
        return text;
    }
    Log::Error("Resources: no text resource \"" + std::string(name) + "\" in " + assets.Folder());
    return std::nullopt;
}

}  // namespace eng
