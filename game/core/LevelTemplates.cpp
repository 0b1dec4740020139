#include "game/core/LevelTemplates.h"

#include <algorithm>

void LevelTemplates::AddBlock(std::string name) { Insert(blocks, std::move(name)); }
void LevelTemplates::AddItem(std::string name) { Insert(items, std::move(name)); }
bool LevelTemplates::HasBlock(std::string_view name) const { return Contains(blocks, name); }
bool LevelTemplates::HasItem(std::string_view name) const { return Contains(items, name); }

void LevelTemplates::Insert(std::vector<std::string>& names, std::string name) {
    auto it = std::lower_bound(names.begin(), names.end(), name);
    if (it == names.end() || *it != name) names.insert(it, std::move(name));
}

bool LevelTemplates::Contains(const std::vector<std::string>& names, std::string_view name) {
    auto it = std::lower_bound(names.begin(), names.end(), name,
                               [](const std::string& a, std::string_view b) { return a < b; });
    return it != names.end() && *it == name;
}
