/*
 * Keeps two sorted lists of template names, filled from the folder indexes by Load or one by one
 * by AddBlock and AddItem. Both ways end in Insert, whose ordering the binary search in Contains
 * depends on.
 */
#include "game/core/LevelTemplates.h"

#include <algorithm>

#include "engine/io/Assets.h"
#include "engine/io/Resources.h"

bool LevelTemplates::Load(const eng::Assets& assets, const eng::Resources& resources, std::string* error) {
    bool all = true;
    for (const char* folder : {"Block", "Item"}) {
        std::optional<std::vector<std::string>> files;
        if (assets.Exists(std::string(folder) + "/" + eng::Resources::IndexName))
            files = resources.List(folder);
        if (!files) {
            // `all` is still true only at the first failure, so `error` keeps the first folder's
            // reason.
            if (error && all)
                *error = std::string("no \"") + folder + "\" templates under " + assets.Folder();
            all = false;
            continue;
        }
        for (const std::string& file : *files) {
            // Only files directly in the folder count: "Wood.json" becomes "Wood", while
            // "old/Wood.json" is skipped.
            if (!file.ends_with(".json") || file.find('/') != std::string::npos) continue;
            std::string name = file.substr(0, file.size() - 5);
            if (folder[0] == 'B')
                AddBlock(std::move(name));
            else
                AddItem(std::move(name));
        }
    }
    return all;
}

void LevelTemplates::AddBlock(std::string name) { Insert(blocks, std::move(name)); }
void LevelTemplates::AddItem(std::string name) { Insert(items, std::move(name)); }
bool LevelTemplates::HasBlock(std::string_view name) const { return Contains(blocks, name); }
bool LevelTemplates::HasItem(std::string_view name) const { return Contains(items, name); }

void LevelTemplates::Insert(std::vector<std::string>& names, std::string name) {
    // Inserting at the lower bound keeps the list sorted, and a name already there is dropped.
    auto it = std::lower_bound(names.begin(), names.end(), name);
    if (it == names.end() || *it != name) names.insert(it, std::move(name));
}

bool LevelTemplates::Contains(const std::vector<std::string>& names, std::string_view name) {
    // The comparison takes a string_view, so a lookup builds no temporary string.
    auto it = std::lower_bound(names.begin(), names.end(), name,
                               [](const std::string& a, std::string_view b) { return a < b; });
    return it != names.end() && *it == name;
}
