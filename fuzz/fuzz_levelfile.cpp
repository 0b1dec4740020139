// Level files from a downloaded pack: any bytes must come back as a level or a reason, never a
// crash, and a level that parses must survive its own writer unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/LevelFile.h"
#include "game/core/LevelTemplates.h"

namespace {

void Prove(bool condition) {
    if (!condition) std::abort();
}

void ParseAndCheck(std::string_view json, const LevelTemplates& templates) {
    std::string error;
    std::optional<LevelMap> map = LevelFile::Parse(json, &error);
    Prove(map.has_value() == error.empty());
    if (!map) return;
    LevelFile::Check(*map, LevelFile::DefaultGridWidth, LevelFile::DefaultGridHeight, &templates, &error);
    LevelFile::CheckIds(*map, LevelFile::DefaultGridWidth, LevelFile::DefaultGridHeight, &error);
    std::optional<LevelMap> again = LevelFile::Parse(LevelFile::ToJson(*map));
    Prove(again && again->crystall == map->crystall && again->boss == map->boss &&
          again->blocks.size() == map->blocks.size());
    for (std::size_t i = 0; i < map->blocks.size(); ++i) Prove(again->blocks[i].id == map->blocks[i].id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LevelTemplates templates = [] {
        LevelTemplates t;
        t.AddBlock("block_blue");
        t.AddBlock("block_steel");
        t.AddItem("item_crystall");
        return t;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // As a file of the pack (scrambled), and as the JSON inside it.
    if (std::optional<std::string> json = LevelFile::Unscramble(text)) ParseAndCheck(*json, templates);
    ParseAndCheck(text, templates);
    // Whatever scrambles must unscramble to the same text.
    if (std::optional<std::string> scrambled = LevelFile::Scramble(text))
        Prove(LevelFile::Unscramble(*scrambled) == text);
    return 0;
}
