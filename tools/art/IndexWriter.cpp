/*
 * Turns a packed atlas into a JSON index and writes it to disk. Page objects are built first, in
 * page order, because each sprite entry is then filed under the page that its placement names. The
 * file is written only once the whole tree is complete.
 */
#include "tools/art/IndexWriter.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/art/AtlasBuilder.h"
#include "tools/art/SpriteSet.h"

namespace art {

std::string AtlasFileName(size_t page) { return "atlas_" + std::to_string(page) + ".qoi"; }

bool WriteIndex(const SpriteSet& set, const Atlas& atlas, const std::string& path, std::string& error) {
    nlohmann::ordered_json root;
    root["ppu"] = GamePpu;
    nlohmann::ordered_json pages = nlohmann::ordered_json::array();
    for (size_t i = 0; i < atlas.pages.size(); ++i) {
        nlohmann::ordered_json page;
        page["file"] = AtlasFileName(i);
        page["width"] = atlas.pages[i].width;
        page["height"] = atlas.pages[i].height;
        page["group"] = i < atlas.pageGroups.size() ? atlas.pageGroups[i] : "play";
        page["sprites"] = nlohmann::ordered_json::array();
        pages.push_back(page);
    }
    for (size_t i = 0; i < set.Sprites().size(); ++i) {
        const Sprite& s = set.Sprites()[i];
        // Placements run parallel to the sprites: index i must mean the same sprite in both, and
        // p.page must be an index into atlas.pages.
        const Placement& p = atlas.placements[i];
        nlohmann::ordered_json entry;
        entry["name"] = s.name;
        entry["x"] = p.x;
        entry["y"] = p.y;
        entry["w"] = s.width;
        entry["h"] = s.height;
        entry["pivotX"] = s.pivotX;
        entry["pivotY"] = s.pivotY;
        entry["ppu"] = s.ppu;
        pages[p.page]["sprites"].push_back(entry);
    }
    root["atlases"] = pages;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << root.dump(1) << '\n';
    // Closing flushes the buffer, so the test below catches a late write error as well as a failed
    // open.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace art
