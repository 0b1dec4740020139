#pragma once

#include <string>
#include <vector>

#include "tools/art/AtlasPacker.h"
#include "tools/art/PngFile.h"
#include "tools/art/SpriteSet.h"

namespace art {

struct Atlas {
    std::vector<RgbaImage> pages;
    std::vector<std::string> pageGroups;  // one per page: the group of every sprite on it (PageGroups.h)
    std::vector<Placement> placements;    // one per sprite of the set, same order
};

// Packs every sprite (each page group onto pages of its own), copies it in straight alpha, extrudes its edge
// by 1 px and bleeds colour into its transparent pixels so filtering never pulls in black fringes.
class AtlasBuilder {
public:
    static bool Build(const SpriteSet& set, Atlas& atlas, std::string& error, int maxSize = 2048);
    // Writes atlas_N.qoi and atlas.json into `dir` and removes atlas pages left from earlier runs.
    static bool Write(const SpriteSet& set, const Atlas& atlas, const std::string& dir, std::string& error);
};

}  // namespace art
