#pragma once
// Reading and writing level files. A file is UTF-8 text (a byte-order mark is allowed) holding
// the level's JSON after GM::EncryptDecrypt with the level key; reading applies the same routine.
// Nothing here throws or crashes on bad input: every failure comes back as a reason.
#include <optional>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "game/core/LevelMap.h"

class LevelTemplates;

class LevelFile {
public:
    // The board the level files are written for, unless the scene sets another.
    static constexpr int DefaultGridWidth = 11;
    static constexpr int DefaultGridHeight = 17;
    static constexpr int DefaultKey = settings::LevelKey;

    // File text to JSON. Ill-formed UTF-8 gives nullopt.
    static std::optional<std::string> Unscramble(std::string_view fileText, std::string* error = nullptr,
                                                 int key = DefaultKey);
    // JSON to file text. Refused (nullopt) when the JSON is not UTF-8 or when the key would turn
    // a character into an unpaired surrogate, which a UTF-8 file cannot hold, or the first one
    // into U+FEFF, which reading takes for a byte-order mark.
    static std::optional<std::string> Scramble(std::string_view json, std::string* error = nullptr,
                                               int key = DefaultKey);

    // The JSON of a level as a record. Missing (or null) members take their defaults ("crystall"
    // false, "boss" and "id" empty, no blocks); an unknown key or a member of the wrong type
    // refuses the file, the error naming `file`, the entry and the key.
    static std::optional<LevelMap> Parse(std::string_view json, std::string* error = nullptr,
                                         const std::string& file = "level");
    // Compact JSON with the members in the order "crystall", "boss", "blocks".
    static std::string ToJson(const LevelMap& map);

    // Whether the game can play the level on a board of this size with these templates: enough
    // cells, a known boss, every block and item id a template. Ids of another kind are allowed
    // (the cell stays empty). Without templates (null) ids are not checked.
    static bool Check(const LevelMap& map, int gridWidth, int gridHeight, const LevelTemplates* templates,
                      std::string* error = nullptr);

    // Stricter than the game, for the level tools: every id names a "block" or "item" template.
    // The game leaves a cell with an id of another kind empty ("bhock_pink" loads as nothing);
    // a pack must never ship one.
    static bool CheckIds(const LevelMap& map, int gridWidth, int gridHeight, std::string* error = nullptr);

    // Reads, unscrambles and parses a file. The errors of Read and Load start with the path.
    static std::optional<LevelMap> Read(const std::string& path, std::string* error = nullptr,
                                        int key = DefaultKey);
    // Read, then Check.
    static std::optional<LevelMap> Load(const std::string& path, int gridWidth, int gridHeight,
                                        const LevelTemplates* templates, std::string* error = nullptr);
};
