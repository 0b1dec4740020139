#pragma once
// The names of the block and item templates a level file may use (the asset names of the
// templates in the resource folders "Block" and "Item").
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Assets;
class Resources;
}  // namespace eng

class LevelTemplates {
public:
    // The names listed in the index of the packaged "Block" and "Item" folders. False (reason in
    // `error`) when a folder has no index; the names of the other folder are still added.
    bool Load(const eng::Assets& assets, const eng::Resources& resources, std::string* error = nullptr);

    void AddBlock(std::string name);
    void AddItem(std::string name);
    bool HasBlock(std::string_view name) const;
    bool HasItem(std::string_view name) const;
    bool Empty() const { return blocks.empty() && items.empty(); }

private:
    static void Insert(std::vector<std::string>& names, std::string name);
    static bool Contains(const std::vector<std::string>& names, std::string_view name);

    std::vector<std::string> blocks;  // sorted
    std::vector<std::string> items;   // sorted
};
