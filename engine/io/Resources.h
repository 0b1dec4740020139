#pragma once
// Resource folders (all templates of a kind) and text resources, read from the packaged assets.
// An Android package cannot be listed, so a folder is read from its "index.json", a JSON array
// of the file names in it (sub-folders as "Sub/name.json"), which the build writes with
// tessaron_resource_index() (cmake/ResourceIndex.cmake).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/io/Json.h"

namespace eng {

struct JsonResource {
    std::string name;  // the file name without folder and extension: the template's name
    Json json;
};

class Resources {
public:
    static constexpr const char* IndexName = "index.json";

    // Keeps a reference: `assets` must outlive this.
    explicit Resources(const Assets& assets) : assets(assets) {}

    // The files of a folder as its index lists them; nullopt (logged) without a readable index.
    std::optional<std::vector<std::string>> List(std::string_view folder) const;
    // Every ".json" file of a folder, parsed, in index order. A file that is missing or not JSON
    // is logged with its path and skipped; the others still load.
    std::vector<JsonResource> LoadAllJson(std::string_view folder) const;
    // A text resource by name without extension ("Localization/GUI"): the first of
    // name + ".json", ".txt" or the bare name that exists. nullopt (logged) when none does.
    std::optional<std::string> LoadText(std::string_view name) const;

private:
    const Assets& assets;
};

}  // namespace eng
