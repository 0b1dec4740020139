#pragma once
// The block and item templates the levels may name, read from the same JSON files the game
// loads from its "Block" and "Item" resource folders. The designer and the checker only need
// what decides fairness and difficulty: steel or not, hits to break, the cells an item covers.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/levels/design/Feature.h"

namespace levels {

struct TemplateInfo {
    std::string name;
    bool isItem = false;
    bool isSteel = false;
    bool isTurret = false;  // gun, vortex or block generator: counts as an enemy to clear
    int hits = 1;           // hits of damage 1 that break it
    std::optional<Feature> feature;
    std::vector<std::pair<int, int>> cells{{0, 0}};  // covered cells, (column, row) from the anchor
};

class Catalogue {
public:
    // Reads `dataFolder`/Block/*.json and `dataFolder`/Item/*.json. False with a reason when a
    // folder is missing or a template cannot be read.
    bool Load(const std::string& dataFolder, std::string& error);

    const TemplateInfo* Find(const std::string& name) const;
    const std::map<std::string, TemplateInfo>& All() const { return templates; }

private:
    bool LoadFolder(const std::string& folder, bool items, std::string& error);

    std::map<std::string, TemplateInfo> templates;
};

}  // namespace levels
