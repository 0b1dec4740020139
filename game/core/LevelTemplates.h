#pragma once
// The names of the block and item templates a level file may use (the asset names of the
// templates in the resource folders "Block" and "Item").
#include <string>
#include <string_view>
#include <vector>

class LevelTemplates {
public:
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
