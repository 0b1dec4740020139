/*
 * Boils block and item JSON templates down to a hit count, a feature and the covered cells, kept
 * in a map by file name. Loading clears the map, reads blocks and then items, and stops at the
 * first problem with a reason, so a failed load can leave the map partly filled. Blocks take their
 * feature from flags or hits, items from a nested object. Lookups return pointers into the map.
 */
#include "tools/levels/design/Catalogue.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace levels {
namespace {

// Flags are tested before hits, so a steel block with three walls is Steel and not Stages4. Five
// hits still count as Stages4; one hit with no flag gives no feature.
std::optional<Feature> BlockFeature(const eng::Json& t, int hits) {
    using eng::JsonText;
    if (JsonText::GetBool(t, "isSteel", false)) return Feature::Steel;
    if (JsonText::GetBool(t, "isTNT", false)) return Feature::Tnt;
    if (JsonText::GetBool(t, "isLootbox", false)) return Feature::Lootbox;
    if (JsonText::GetBool(t, "isSwarm", false)) return Feature::Swarm;
    if (JsonText::GetBool(t, "isGlitch", false)) return Feature::Glitch;
    if (JsonText::GetBool(t, "isRadioactiv", false)) return Feature::Radioactive;
    if (JsonText::GetBool(t, "isGravity", false)) return Feature::Gravity;
    if (JsonText::GetBool(t, "isBlink", false)) return Feature::Blink;
    if (hits == 2) return Feature::Stages2;
    if (hits == 3) return Feature::Stages3;
    if (hits >= 4) return Feature::Stages4;
    return std::nullopt;
}

bool ReadCells(const eng::Json& t, TemplateInfo& info, std::string& error) {
    const auto it = t.find("cells");
    if (it == t.end() || !it->is_array() || it->empty()) {
        error = "item " + info.name + " has no \"cells\"";
        return false;
    }
    // The struct starts with the anchor cell in its list; without this, an item that names (0, 0)
    // would hold it twice.
    info.cells.clear();
    for (const eng::Json& c : *it) {
        if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_number_integer()) {
            error = "item " + info.name + " has a bad entry in \"cells\"";
            return false;
        }
        info.cells.emplace_back(c[0].get<int>(), c[1].get<int>());
    }
    // An item's name is written on its anchor, so the anchor must be one of the cells the item
    // covers.
    if (std::find(info.cells.begin(), info.cells.end(), std::pair{0, 0}) == info.cells.end()) {
        error = "item " + info.name + " does not cover its own cell";
        return false;
    }
    return true;
}

bool ReadItem(const eng::Json& t, TemplateInfo& info, std::string& error) {
    using eng::JsonText;
    info.isItem = true;
    if (!ReadCells(t, info, error)) return false;
    const auto turel = t.find("turel");
    const auto crystall = t.find("crystall");
    const bool hasTurel = turel != t.end() && turel->is_object();
    const bool hasCrystall = crystall != t.end() && crystall->is_object();
    // Equal flags mean both objects are present or neither is, and then the kind would be
    // ambiguous or unknown.
    if (hasTurel == hasCrystall) {
        error = "item " + info.name + " must have exactly one of \"turel\" and \"crystall\"";
        return false;
    }
    // A crystal returns before isTurret is set, so it does not count as an enemy to clear.
    if (hasCrystall) {
        info.hits = JsonText::GetInt(*crystall, "HP", 50);
        info.feature = Feature::CrystalBlock;
        return true;
    }
    info.isTurret = true;
    info.hits = JsonText::GetInt(*turel, "HP", 10);
    if (JsonText::GetBool(*turel, "isTurel", false))
        info.feature = Feature::Turret;
    else if (JsonText::GetBool(*turel, "isVortex", false))
        info.feature = Feature::Vortex;
    else if (JsonText::GetBool(*turel, "isGenerator", false))
        info.feature = Feature::Generator;
    else {
        error = "turret item " + info.name + " has no kind";
        return false;
    }
    return true;
}

}  // namespace

bool Catalogue::Load(const std::string& dataFolder, std::string& error) {
    templates.clear();
    return LoadFolder(dataFolder + "/Block", false, error) && LoadFolder(dataFolder + "/Item", true, error);
}

bool Catalogue::LoadFolder(const std::string& folder, bool items, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "no template folder " + folder;
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json" && entry.path().filename() != "index.json")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the first template reported as bad the same on
    // each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        // Filled by the reader or the parser; still empty when the text parsed but is not an
        // object.
        std::string why;
        const auto text = eng::Files::ReadText(path.string(), &why);
        const auto json = text ? eng::JsonText::Parse(*text, &why) : std::nullopt;
        if (!json || !json->is_object()) {
            error = path.string() + ": " + (why.empty() ? "not a JSON object" : why);
            return false;
        }
        TemplateInfo info;
        info.name = path.stem().string();
        const std::string prefix = items ? "item_" : "block_";
        // The prefixes keep block and item names apart in the shared map, where emplace would
        // silently keep the earlier of two equal names.
        if (info.name.rfind(prefix, 0) != 0) {
            error = path.string() + ": a template name must start with \"" + prefix + "\"";
            return false;
        }
        if (items) {
            if (!ReadItem(*json, info, error)) return false;
        } else {
            const auto walls = json->find("walls");
            // One hit for the block itself plus one for each wall: three walls give 4, hence
            // Stages4, and no walls give 1.
            info.hits = 1 + (walls != json->end() && walls->is_array() ? static_cast<int>(walls->size()) : 0);
            info.isSteel = eng::JsonText::GetBool(*json, "isSteel", false);
            info.feature = BlockFeature(*json, info.hits);
        }
        templates.emplace(info.name, std::move(info));
    }
    return true;
}

// Null for an unknown name. The pointer holds until the next Load clears the map.
const TemplateInfo* Catalogue::Find(const std::string& name) const {
    const auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
}

}  // namespace levels
